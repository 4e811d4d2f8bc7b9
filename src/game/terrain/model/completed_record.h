#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Cuts a list to that length, or fills it up with the item.
template <class T>
void ResizeWith(List<T>& list, int count, const T& item) {
    while (list.size() < count) list.Add(item);
    list.Resize(count);
}

/// A record with `completeAfterLoad` works out what a scene file leaves unsaid, such as the curves that follow from
/// its weights, so that a stack can be written by hand. Whatever the file does spell out stays.
template <ListedRecord T>
requires requires(T& record, const Node& node) { record.completeAfterLoad(node); }
struct Codec<T> {
    static void Read(T& record, const Node& node, Reader& reader) {
        reader.ReadFields(&record, RecordInfo<T>(), node);
        record.completeAfterLoad(node);
    }
    static Node Write(const T& record, const Writer& writer) { return writer.WriteFields(&record, RecordInfo<T>()); }
    static void Copy(T& to, const T& from, Copier& copier) { copier.CopyFields(&to, &from, RecordInfo<T>()); }
};

}  // namespace orvenfold
