/*
 * Checks the names given to enumerators and types, using an enum nested in a template within an
 * unnamed namespace as the hard case.
 */
#include <gmock/gmock.h>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/TypeName.h"

namespace brisk {
namespace {

template <class A, class B>
struct Basket {
  // Declared out of order, with a negative value and gaps, so that sorting by value shows: -1, 0,
  // 5, 63.
  enum class Fruit { Pear = 5, None = -1, Apple2 = 0, Last = 63 };
};
using Fruit = Basket<int, Basket<char, bool>>::Fruit;

enum class Status : uint8_t { Ok = 200 };

}  // namespace

template <>
struct EnumRange<Status> {
  // The bounds are stated for Status so that they take in Ok at 200.
  static constexpr int min = 100;
  static constexpr int max = 255;
};

namespace {

TEST(EnumNames, FindsTheNamedValuesInAscendingOrder) {
  EXPECT_THAT(enumNames<Fruit>(), testing::ElementsAre("None", "Apple2", "Pear", "Last"));
  EXPECT_EQ(enumValues<Fruit>()[2], Fruit::Pear);
  EXPECT_EQ(enumName(static_cast<Fruit>(4)), "");
  EXPECT_EQ(enumFromName<Fruit>("Last"), Fruit::Last);
  EXPECT_FALSE(enumFromName<Fruit>(""));
  EXPECT_EQ(enumName(Status::Ok), "Ok");
}

TEST(TypeName, LeavesOutOurNamespace) {
  EXPECT_EQ(typeName<Fruit>(), "Basket<int, Basket<char, bool>>::Fruit");
  EXPECT_EQ(shortTypeName<Fruit>(), "Fruit");
  EXPECT_EQ((shortTypeName<Basket<std::string, Fruit>>()), "Basket");
}

}  // namespace
}  // namespace brisk
