/*
 * Defines how each kind of field is read from a node, written to one and copied from object to
 * object. The container codecs hand their elements back to the `Reader`, `Writer` or `Copier`, so
 * they nest. Reading goes into a value that already holds its default, and each codec decides how
 * much of that default survives. Copies of shared records are tracked in the `Copier`, which lets
 * links between records lead to the copies once copying has finished.
 */
#pragma once

// The spelling of each field type in content files. docs/scenes.md describes them for authors.

#include <array>
#include <limits>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/grid.h"
#include "engine/core/serial.h"
#include "engine/core/shared.h"
#include "engine/core/value.h"

namespace orvenfold {

// Declares only `Read` and `Write`; the bodies are ordinary functions in the source file. The
// types named below have no `Copy` of their own.
#define ORVENFOLD_DECLARE_CODEC(Type)                               \
    template <>                                                     \
    struct Codec<Type> {                                            \
        static void Read(Type& value, const Node& node, Reader&);   \
        static Node Write(const Type& value, const Writer& writer); \
    };

ORVENFOLD_DECLARE_CODEC(bool)
ORVENFOLD_DECLARE_CODEC(float)
ORVENFOLD_DECLARE_CODEC(double)
ORVENFOLD_DECLARE_CODEC(std::string)

namespace detail {

long long ReadInteger(const Node& node, long long least, long long most);
Node WriteInteger(long long value);
int ReadEnum(const Node& node, const std::vector<Enumerator>& enumerators);
Node WriteEnum(int value, const std::vector<Enumerator>& enumerators);
const std::vector<Node>& ReadItems(const Node& node, size_t count);

template <class Items>
Node WriteItems(const Items& items, const Writer& writer) {
    Node node = Node::Sequence();
    for (const auto& item : items) node.Add(writer.Write(item));
    return node;
}

}  // namespace detail

// `bool` is an integral type too, but its full specialisation above takes precedence over this
// one.
template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader&) {
        // Integers pass through `long long`, so the upper limit is the smaller of the two maxima:
        // 255 for a `uint8_t`, `LLONG_MAX` for a `uint64_t`.
        constexpr auto most = std::min<unsigned long long>(std::numeric_limits<T>::max(), LLONG_MAX);
        value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), most));
    }
    static Node Write(T value, const Writer&) { return detail::WriteInteger(static_cast<long long>(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader&) {
        value = static_cast<T>(detail::ReadEnum(node, Enumerators<T>()));
    }
    static Node Write(T value, const Writer&) { return detail::WriteEnum(static_cast<int>(value), Enumerators<T>()); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        // The cast leaves the field null if the object found is not a `T`.
        value = dynamic_cast<T*>(reader.ReadReference(node, RefKind::Of<T>()).get());
    }
    static Node Write(const Ref<T>& value, const Writer& writer) { return writer.WriteReference(value.object()); }
    static void Copy(Ref<T>& to, const Ref<T>& from, Copier&) {
        Object* const twin = Copier::TwinOf(from.object());
        // If the twin is the object itself, the reference is kept as it is. Otherwise the field
        // moves to the twin, so that a copied object refers to its copied partner.
        to = twin == from.object() ? from : ObjectAs<T>(twin);
    }
};

/// A list in a file replaces the default list.
template <class T>
struct Codec<List<T>> {
    static void Read(List<T>& list, const Node& node, Reader& reader) {
        list.Clear();
        // Each item is read into a fresh default element, so whatever the item leaves out comes
        // from the element type and not from the old list.
        for (const Node& item : node.AsSequence()) reader.Read(list.Add({}), item);
    }
    static Node Write(const List<T>& list, const Writer& writer) { return detail::WriteItems(list.items(), writer); }
    static void Copy(List<T>& to, const List<T>& from, Copier& copier) {
        // The list gets its full size before any element is copied. The codec for `Weak` keeps the
        // address of its target until copying has finished, so elements must not move once they
        // are copied.
        to = List<T>(from.size());
        for (int i = 0; i < from.size(); ++i) copier.Copy(to[i], from[i]);
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> {
    using Array = std::array<T, count>;

    static void Read(Array& array, const Node& node, Reader& reader) {
        // The length must match exactly; a shorter list does not leave the remaining elements at
        // their defaults.
        const std::vector<Node>& items = detail::ReadItems(node, count);
        for (size_t i = 0; i < count; ++i) reader.Read(array[i], items[i]);
    }
    static Node Write(const Array& array, const Writer& writer) { return detail::WriteItems(array, writer); }
    static void Copy(Array& to, const Array& from, Copier& copier) {
        for (size_t i = 0; i < count; ++i) copier.Copy(to[i], from[i]);
    }
};

/// `{size: [rows, columns, layers], cells: [...]}`, of plain values.
template <class T>
struct Codec<Grid<T>> {
    static void Read(Grid<T>& grid, const Node& node, Reader& reader) {
        node.AllowKeys({"size", "cells"});
        const auto [rows, columns, layers] = reader.Read<std::array<uint16_t, 3>>(node.Require("size"));
        // Widening to `size_t` first keeps the product from overflowing `int`: 2000 x 2000 x 1000
        // is 4,000,000,000. The count is checked before the old grid is replaced.
        auto cell = detail::ReadItems(node.Require("cells"), size_t{rows} * columns * layers).begin();
        grid = Grid<T>(rows, columns, layers);
        for (int i = 0; i < grid.cells().size(); ++i) {
            // Layers vary fastest, then columns, then rows. With size [2, 3, 4], cell 17 is row 17
            // / 4 / 3 = 1, column 4 % 3 = 1, layer 17 % 4 = 1. A dimension of zero leaves no
            // cells, so the divisions are not reached.
            reader.Read(grid(i / layers / columns, i / layers % columns, i % layers), *cell++);
        }
    }
    static Node Write(const Grid<T>& grid, const Writer& writer) {
        Node node = Node::Map();
        node.Add("size", writer.Write(std::array{grid.rows(), grid.columns(), grid.layers()}));
        node.Add("cells", writer.Write(grid.cells()));
        return node;
    }
};

/// A map in a file adds to the default entries.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Node& node, Reader& reader) {
        // A key that is already present is read over its existing value, so a record there keeps
        // the fields that the entry does not name.
        for (const Node& entry : node.AsMap()) reader.Read(map[entry.key], entry);
    }
    static Node Write(const Map& map, const Writer& writer) {
        Node node = Node::Map();
        for (const auto& [key, value] : map) node.Add(key, writer.Write(value));
        return node;
    }
    static void Copy(Map& to, const Map& from, Copier& copier) {
        // Unlike reading, copying drops the entries that the target had by default; otherwise one
        // that was removed from the source would come back.
        to.clear();
        for (const auto& [key, value] : from) copier.Copy(to[key], value);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.isNull()) return value.reset();
        // A present value is read over, keeping what the node leaves out; an absent one starts
        // from the defaults of `T`. Null has already emptied the field above.
        reader.Read(value ? *value : value.emplace(), node);
    }
    static Node Write(const std::optional<T>& value, const Writer& writer) {
        return value ? writer.Write(*value) : Node();
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
        to.reset();
        // The value is created in its final place and then filled, so an address taken during the
        // copy stays good.
        if (from) copier.Copy(to.emplace(), *from);
    }
};

template <class T>
struct Codec<Shared<T>> {
    static void Read(Shared<T>& record, const Node& node, Reader& reader) {
        if (node.isNull()) {
            record = nullptr;
            return;
        }
        // An existing record is filled in place, so other holders of the same record see the
        // change too.
        if (!record) record = MakeShared<T>();
        reader.Read(*record, node);
    }
    static Node Write(const Shared<T>& record, const Writer& writer) { return record ? writer.Write(*record) : Node(); }
    static void Copy(Shared<T>& to, const Shared<T>& from, Copier& copier) {
        to = nullptr;
        if (!from) return;
        // The `Copier` keeps one copy per source record, so two fields that share a record also
        // share its copy.
        std::shared_ptr<void>& copy = copier.CopyOf(from.get());
        const bool isFirstSight = copy == nullptr;
        if (isFirstSight) copy = std::make_shared<T>();
        to = std::static_pointer_cast<T>(copy);
        // The contents are copied only the first time, and after the copy has been entered. A
        // record that leads back to itself then finds that entry instead of recursing without end.
        if (isFirstSight) copier.Copy(*to, *from);
    }
};

/// Weak links exist only at run time.
template <class T>
struct Codec<Weak<T>> {
    static void Read(Weak<T>& link, const Node& node, Reader&) {
        if (!node.isNull()) node.Fail("this link cannot be set in a file");
        link = nullptr;
    }
    static Node Write(const Weak<T>&, const Writer&) { return {}; }
    static void Copy(Weak<T>& to, const Weak<T>& from, Copier& copier) {
        to = from;
        if (!from) return;
        // The record may be copied later than the link to it, so the lookup waits until the end. A
        // link whose record was copied moves to the copy; one to a record outside the copied
        // objects stays on the original. `to` must remain at its address until then.
        copier.WhenFinished([&to, &copier] {
            if (const auto& copy = copier.CopyOf(to.Lock().get())) to = Shared<T>(std::static_pointer_cast<T>(copy));
        });
    }
};

/// A class with a `RECORD` or `REFLECT` of its own that is not an `Object`.
template <class T>
concept ListedRecord = !std::is_base_of_v<Object, T> && std::is_same_v<typename T::Listed, T>;

template <class T>
const ClassInfo& RecordInfo();

template <class T>
concept CompletedAfterBuild = requires(T& record) {
    record.completeAfterBuild();
};

/// A map in a file sets the fields that it names and leaves the others at their defaults. A record may work out what
/// the file leaves unsaid: its `completeAfterLoad(node)` runs once a map has been read into it, and its
/// `completeAfterBuild()` is its `Loaded` (see `FieldType::loaded`), on a component's field that a file builds.
template <ListedRecord T>
struct Codec<T> {
    static void Read(T& record, const Node& node, Reader& reader) {
        reader.ReadFields(&record, RecordInfo<T>(), node);
        // Runs after the fields are set, so the record can tell from `node` which of them the file
        // named.
        if constexpr (requires { record.completeAfterLoad(node); }) record.completeAfterLoad(node);
    }
    static Node Write(const T& record, const Writer& writer) { return writer.WriteFields(&record, RecordInfo<T>()); }
    static void Copy(T& to, const T& from, Copier& copier) { copier.CopyFields(&to, &from, RecordInfo<T>()); }
    // The constraint removes this function for records without `completeAfterBuild`, so that they
    // do not appear to have a `Loaded`.
    static void Loaded(CompletedAfterBuild auto& record) { record.completeAfterBuild(); }
};

}  // namespace orvenfold
