#include "engine/core/object.h"

#include "engine/core/asset.h"
#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Object, Asset)

namespace {
int64_t lastInstanceId = 0;
}

void detail::Anchor::LastHandleGone() {
    if (holders == 0) {
        delete this;
    } else if (owning) {
        delete std::exchange(object, nullptr);
    }
}

Object::Object() : anchor_(new detail::Anchor{this, ++lastInstanceId}) {}

Object::Object(const Object& other) : Object() {
    if (other.class_) SetClass(*other.class_);
}

Object::~Object() {
    if (class_) --class_->liveCount;
    anchor_->object = nullptr;
    anchor_->Release();
}

std::string Asset::DebugName() const { return Format("{} '{}'", classInfo().name, name); }

void Object::SetClass(const ClassInfo& info) {
    if (class_) --class_->liveCount;
    class_ = &info;
    ++info.liveCount;
}

void Asset::HandToRefs(const ClassInfo& info) {
    SetClass(info);
    anchor_->owning = true;
}

}  // namespace orvenfold
