#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/node.h"

namespace orvenfold {

/// How values of one type are read, written and copied. "engine/core/codecs.h" has those of the usual types; specialise
/// it for a type with a spelling of its own. Without a `Copy`, assignment is used. `Loaded` is rarely wanted: it gives
/// a component's field what a file that builds the component makes of it, named or not (see `FieldType::loaded`).
///
///     static void Read(T& value, const Node& node, Reader& reader);
///     static Node Write(const T& value, const Writer& writer);
///     static void Copy(T& to, const T& from, Copier& copier);
///     static void Loaded(T& value);
template <class T>
struct Codec;

/// What a handle field can point at.
struct RefKind {
    const std::type_info& type;
    const ClassInfo* info;  ///< Null for an interface.
    bool (*accepts)(Object& object);

    template <class T>
    static RefKind Of() {
        const auto accepts = [](Object& object) { return ObjectAs<T>(&object) != nullptr; };
        if constexpr (ReflectedClass<T>) return {typeid(T), &T::StaticClass(), accepts};
        return {typeid(T), nullptr, accepts};
    }
};

/// Turns nodes into values; a fault raises `ContentError`. This one knows assets and prefabs. The scene loader's
/// knows the paths of scene objects too.
class Reader {
public:
    virtual ~Reader() = default;

    template <class T>
    void Read(T& value, const Node& node) {
        Codec<T>::Read(value, node, *this);
    }
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(value, node);
        return value;
    }

    /// Sets the fields that the map names and leaves the others.
    void ReadFields(void* owner, const ClassInfo& info, const Node& map);
    void ReadFields(Object& object, const Node& map) { ReadFields(&object, object.classInfo(), map); }
    Ref<Object> ReadReference(const Node& node, const RefKind& kind);

protected:
    /// The game object that the path part of a reference names.
    virtual Ref<Object> FindGameObject(std::string_view path, const Node& node);
    /// For the message about a missing asset.
    virtual std::string DescribeOwner() const { return {}; }
};

/// Turns values into nodes that a `Reader` reads back.
class Writer {
public:
    template <class T>
    Node Write(const T& value) const {
        return Codec<T>::Write(value, *this);
    }

    Node WriteFields(const void* owner, const ClassInfo& info) const;
    /// Null for what no file can name, such as an asset made at run time.
    Node WriteReference(Object* object) const;
};

/// One deep copy. Lists and records are copied; a handle to an object that is copied along is pointed at the copy,
/// and every other handle is shared.
class Copier {
public:
    Copier() = default;
    Copier(const Copier&) = delete;
    Copier& operator=(const Copier&) = delete;

    template <class T>
    void Copy(T& to, const T& from) {
        if constexpr (requires { Codec<T>::Copy(to, from, *this); }) {
            Codec<T>::Copy(to, from, *this);
        } else {
            to = from;
        }
    }
    void CopyFields(void* to, const void* from, const ClassInfo& info);
    /// Points weak links at the copies. Call it once, when everything has been copied.
    void Finish();

    static Object* TwinOf(Object* object) { return object && object->twin_ ? object->twin_ : object; }
    /// The copy of a shared record; unset until the caller makes it. A record that is held twice is copied once.
    std::shared_ptr<void>& CopyOf(const void* record) { return records_[record]; }
    void WhenFinished(std::function<void()> step) { lastSteps_.push_back(std::move(step)); }

private:
    std::map<const void*, std::shared_ptr<void>> records_;
    std::vector<std::function<void()>> lastSteps_;
};

/// A copy of a record, a `Shared` or a list that shares no record with the original. Only listed fields are copied.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Copier copier;
    copier.Copy(copy, original);
    copier.Finish();
    return copy;
}

}  // namespace orvenfold
