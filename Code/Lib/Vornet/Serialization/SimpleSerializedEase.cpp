/*
 * Turns a named ease into its function by looking its number up in a table.
 */
#include "Code/Lib/Vornet/Serialization/SimpleSerializedEase.h"

#include <stdexcept>

#include "Engine/Core/Format.h"

namespace brisk {
namespace {

using namespace Eases;

/// An ease's number is its row, counted from 1, times ten plus its column.
constexpr Ease::Plain families[][3] = {
    {quadIn, quadOut, quadInOut},       {cubicIn, cubicOut, cubicInOut},       {quartIn, quartOut, quartInOut},
    {quintIn, quintOut, quintInOut},    {sineIn, sineOut, sineInOut},          {circularIn, circularOut, circularInOut},
    {expoIn, expoOut, expoInOut},       {elasticIn, elasticOut, elasticInOut}, {backIn, backOut, backInOut},
    {bounceIn, bounceOut, bounceInOut},
};

}  // namespace

Ease toEase(SimpleSerializedEase simple) {
  const int number = static_cast<int>(simple);
  // Guards the lookup too: 13 has no name and would read past the end of its row.
  if (enumName(simple).empty()) throw std::invalid_argument(format("Unknown ease {0}!", number));
  // BackOut is 91, so its row index is 91 / 10 - 1 = 8 and its column 1. Linear is 0 and would
  // give row -1.
  return simple == SimpleSerializedEase::Linear ? linear : families[number / 10 - 1][number % 10];
}

}  // namespace brisk
