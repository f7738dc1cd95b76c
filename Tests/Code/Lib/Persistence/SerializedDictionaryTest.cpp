/*
 * Exercises a dictionary that is stored as a list of pairs and read through a lookup made from
 * them. The fixture's table repeats a key, so `pairsText` and `entriesText` differ, and comparing
 * them tells which side a write went to. The play flag decides that: while playing, writes reach
 * the lookup alone, and with the flag off they edit the pairs. The last test loads a component
 * from text and compares edited copies of its tree.
 */
#include "Code/Lib/Functional/Exts/Collections.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Engine/Assets/Register.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Gun { Laser, Rocket, Saw };

struct Prize {
  virtual ~Prize() = default;
};

struct Coins : Prize {
  int _amount = 0;
  AUTHORED_FIELDS(_amount);
};
REGISTER_KIND(Prize, Coins);

struct Armoury : Component {
  SerializedDictionary<Gun, int> _damage;
  SerializedDictionary<Vector2Int, Handle<SceneObject>> _mounts;
  SerializedDictionaryRefValue<int, Prize> _prizes;
  // A missing damage key is reported by the content check, whereas a prize set to `none` passes
  // it.
  AUTHORED_FIELDS(requireAllKeys(_damage), _mounts, mayBeUnset(_prizes));
};
REGISTER_KIND(Component, Armoury);

class Table : public EngineTest {
 protected:
  // The flag is set through a static call and two of the tests turn it off, so it is put back for
  // whatever runs next.
  ~Table() override { Runtime::setPlaying(true); }

  std::string pairsText() const { return countedText(_table.pairs()); }
  std::string entriesText() const { return countedText(_table.dictionary()); }

  SerializedDictionary<char, int> _table{{'A', 1}, {'B', 2}, {'A', 3}};
};

TEST_F(Table, ARepeatedKeyHasItsFirstPlaceAndItsLastValue) {
  EXPECT_EQ(entriesText(), "[2]{(A, 3), (B, 2)}");
  // `count` counts pairs, so it gives 3 although only two keys can be looked up.
  EXPECT_EQ(_table.count(), 3);
  EXPECT_THAT(Exts::toVector(_table.values()), ElementsAre(3, 2));
  EXPECT_THAT(Exts::toVector(_table.keys()), ElementsAre('A', 'B'));
  EXPECT_EQ(countedText(SerializedDictionary<char, int>(_table.dictionary()).pairs()), "[2]{A => 3, B => 2}");

  int value = 7;
  EXPECT_FALSE(_table.containsKey('Z') || Exts::get(_table, 'Z') || _table.tryGetValue('Z', value));
  // The failed `tryGetValue` overwrites the 7 with 0. It does run, because both operands before it
  // are false.
  EXPECT_EQ(value, 0);
  EXPECT_THROW(_table['Z'], std::out_of_range);

  std::vector<std::pair<char, int>> array(3);
  // Two entries starting at index 2 would need four places. From index 1 they fill places 1 and 2,
  // which puts B last.
  EXPECT_THROW(_table.copyTo(array, 2), std::invalid_argument);
  _table.copyTo(array, 1);
  EXPECT_EQ(array[2], std::pair('B', 2));
}

TEST_F(Table, WritesInPlayLastUntilTheCacheIsDropped) {
  // This view is of the live lookup: it sees the 'D' added later, and keeps it after the reset,
  // when the table itself reads from a fresh lookup.
  const auto view = _table.dictionary();
  ASSERT_FALSE(_table.isReadOnly());
  _table.add('D', 4);
  // Given a value, `remove` needs both key and value to match. B holds 2, so 99 removes nothing.
  EXPECT_FALSE(_table.remove('B', 99));
  EXPECT_TRUE(_table.remove('B', 2));
  EXPECT_EQ(entriesText(), "[2]{(A, 3), (D, 4)}");

  _table.resetCache();
  EXPECT_EQ(entriesText(), "[2]{(A, 3), (B, 2)}");
  EXPECT_TRUE(view.contains('D'));
}

TEST_F(Table, WritesInAToolEditTheFirstMatchingPair) {
  Runtime::setPlaying(false);
  _table.set('A', 5);
  // The pairs are now A 5, B 2, A 3. The last A still wins the lookup, so the new 5 stays hidden
  // until the pair with 3 is removed.
  EXPECT_EQ(_table['A'], 3);
  EXPECT_TRUE(_table.remove('A', 3));
  EXPECT_FALSE(_table.remove('Z'));
  _table.add('C', 6);
  EXPECT_THROW(_table.removeAt(3), std::out_of_range);
  EXPECT_EQ(pairsText(), "[3]{A => 5, B => 2, C => 6}");
  EXPECT_EQ(_table['A'], 5);
  _table.clear();
  EXPECT_EQ(pairsText() + entriesText(), "[0]{}[0]{}");
}

TEST_F(Table, ValidationListsMissingKeysThenExtraOnes) {
  const SerializedDictionary<Gun, int> damage{{static_cast<Gun>(7), 0}, {Gun::Rocket, 0}};
  // Missing keys come in the order of the enum, and a number without an enumerator is printed as
  // it is. Passing false reports neither kind.
  EXPECT_EQ(Exts::mkStr(damage.validate(true), &Error::asString, "; "),
            "Missing key `Laser`; Missing key `Saw`; Extra key `7`");
  EXPECT_THAT(damage.validate(false), IsEmpty());
  const SerializedDictionary<Gun, int> repeated{{Gun::Saw, 0}, {Gun::Saw, 1}};
  // A repeated key is thrown, not returned among the errors.
  EXPECT_THROW(repeated.validate(true), std::invalid_argument);
}

TEST_F(Table, AnUnsetObjectIsNoKey) {
  const SerializedDictionary<Handle<SceneObject>, int> table{{nullptr, 1}};
  EXPECT_THROW(table.dictionary(), std::invalid_argument);
}

TEST_F(Table, LoadsFromAMapOrAListAndFollowsACopy) {
  const auto armoury = spawn<Armoury>(R"(
Armoury:
  _damage: {Saw: 9, Laser: 1}
  _mounts: [{_key: [0, 1], _value: Turret}]
  _prizes: {1: {Coins: {_amount: 50}}, 2: none}
children: {Turret: {}}
)");
  EXPECT_EQ(countedText(armoury->_damage.pairs()), "[2]{Saw => 9, Laser => 1}");
  EXPECT_EQ(armoury->_mounts[Vector2Int(0, 1)], armoury->sceneObject()->child(0));
  EXPECT_EQ(armoury->_prizes[1].as<Coins>()->_amount, 50);
  EXPECT_FALSE(armoury->_prizes[2]);
  // The text opens with a line break, so `_damage` stands on its third line, where the missing key
  // is reported.
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr(":3: Missing key `Rocket`")));

  // Two copies hold the same pairs, each leading into its own tree, until a tool edits one of them.
  const auto differenceAfter = [&armoury](const std::function<void(Armoury & theirs)>& edit) {
    return differenceOfCopies(armoury->owner(),
                              [&edit](SceneObject&, SceneObject& theirs) { edit(*theirs.component<Armoury>()); });
  };
  EXPECT_EQ(differenceAfter([](Armoury&) {}), "");
  Runtime::setPlaying(false);
  EXPECT_THAT(differenceAfter([](Armoury& theirs) { theirs._damage.set(Gun::Saw, 8); }),
              HasSubstr("the field Armoury._damage"));
  EXPECT_THAT(differenceAfter([](Armoury& theirs) { theirs._mounts.set(Vector2Int(0, 1), theirs.sceneObject()); }),
              HasSubstr("the field Armoury._mounts"));
  // The prize is changed through its pointer, without a write to the dictionary, and the
  // comparison must still notice it.
  EXPECT_THAT(differenceAfter([](Armoury& theirs) { theirs._prizes[1].as<Coins>()->_amount = 5; }),
              HasSubstr("the field Armoury._prizes"));
}

}  // namespace
}  // namespace brisk
