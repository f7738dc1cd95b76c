/*
 * Does the work of `AnyKind` on untyped pointers, with a `Kind` saying what they point to. Loading
 * goes in three steps: `kindIn` finds the kind that content names, `create` makes a record of it,
 * and `load` fills that in. The pointers must be to the whole record, not to its family base.
 */
#include "Engine/Assets/AnyKind.h"

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Kind.h"
#include "Engine/Assets/References.h"
#include "Engine/Assets/ValueType.h"

namespace brisk::detail {

const Kind& AnyKindWork::kindIn(const ContentValue& content, const std::type_info& family) {
  // Comes before `front()` because an empty map has no first entry, and two entries would leave
  // the kind open.
  if (content.isMap() && content.entries().size() != 1) content.fail("expected one kind and its fields: {Kind: {...}}");
  const ContentValue name = content.isMap() ? content.entries().front().key : content;
  return Kind::named(family, name.text(), name);
}

void* AnyKindWork::create(const Kind& kind) { return kind.create(); }

void AnyKindWork::load(void* whole, const Kind& kind, const ContentValue& content) {
  // A bare name has no fields to read, so the record keeps its defaults.
  if (content.isMap()) content.entries().front().value.loadInto(whole, *kind.value);
}

void AnyKindWork::copy(const void* from, void* to, const Kind& kind, const Remap& remap) {
  kind.value->copy(from, to, remap);
}

bool AnyKindWork::equals(const void* mine, const void* theirs, const Kind& kind, const Remap& pairs) {
  return kind.value->equals(mine, theirs, pairs);
}

void AnyKindWork::check(void* whole, const Kind* kind, ContentCheck& check) {
  References::checkSet(whole != nullptr, check);
  // A record made by code has no kind, so only its presence is checked.
  if (kind) check.visit(whole, *kind->value);
}

bool AnyKindWork::isNone(const ContentValue& content) { return content.isNone(); }

void AnyKindWork::throwUnset() { throw std::logic_error("A field that holds no record was used."); }

}  // namespace brisk::detail
