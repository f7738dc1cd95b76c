#pragma once

#include <vector>

#include "Code/Lib/Reactive/IRxVersioned.h"

/// The untyped halves of the operators that answer an `IRxVal`.
namespace brisk::rx {

/// Runs `compute` on every call, but lets its result through only when `hasChanged` says so.
Compute whenChanged(Fn<bool()> hasChanged, Compute compute);

/// A derived value that starts at what `initial` gives.
ValueRef computedValue(const ValueType& type, const Compute& initial, Compute recompute, SourceFn source);

ValueRef mapped(Value& source, const ValueType& type, Transform mapper);
ValueRef flatMapped(Value& source, Fn<ValueRef(const void*)> mapper);

/// Runs `compute` again whenever any of `sources` changes.
ValueRef traversed(std::vector<IRxVersioned> sources, const ValueType& type, Compute compute);

/// Changes only by events: `step` gets each with the value held so far.
ValueRef folded(Stream& events, const ValueType& type, const void* initial, Step step);

/// Runs `compute` on each trigger while connected, and on each read while not.
ValueRef triggered(Stream& trigger, const ValueType& type, Compute compute);

/// `zipper` gets the value of `source`, and a null event unless one caused the call.
ValueRef zippedWithEvents(Value& source, Stream& events, const ValueType& type,
                          Fn<void(const void* data, const void* event, const Consumer&)> zipper);

/// Keeps `view` equal to `source`, and tells `onWrite` of every value of `view` that did not come from there.
void mirror(Value& source, Cell& view, const ITracker& tracker, Handler onWrite);

}  // namespace brisk::rx
