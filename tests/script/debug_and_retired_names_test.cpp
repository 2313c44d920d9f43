/*
 * Checks the text that debugging helpers print for cards and groups, the type names given to
 * script values, and how retired function names behave. A retired name either warns and still does
 * its work, or raises an error that points at its caller. Warnings are read back from the board's
 * messages, where each follows its own stack trace, so the tests count messages in pairs.
 */
#include "board.h"
#include "debug_utility.h"
#include "deprecated_functions.h"

namespace {

TEST(DebugText, ACardPrintsWhatItsKindHas) {
  struct Case {
    Plain plain;
    // The expected text after TYPE_MONSTER, which the shared prefix below already prints for every
    // case.
    std::string rest;
  };
  // Level is printed as a level, a rank or a link rating depending on the type, and a Link monster
  // has markers but no defense. Race bit 30 has no printed name, so its list stays empty, with
  // both padding spaces left.
  const Case cases[] = {
      {{.type = TYPE_EFFECT | TYPE_TUNER, .attack = 1200},
       R"("TYPE_EFFECT", "TYPE_TUNER" ], "attribute": [ "ATTRIBUTE_EARTH" ], )"
       R"("race": [ "RACE_WARRIOR" ], "level": 4, "attack": 1200, "defense": 1000 })"},
      {{.type = TYPE_XYZ},
       R"("TYPE_XYZ" ], "attribute": [ "ATTRIBUTE_EARTH" ], )"
       R"("race": [ "RACE_WARRIOR" ], "rank": 4, "attack": 1000, "defense": 1000 })"},
      {{.type = TYPE_LINK,
        .race = static_cast<Race>(1u << 30),
        .level = 2,
        .markers = LINK_MARKER_LEFT | LINK_MARKER_TOP},
       R"("TYPE_LINK" ], "attribute": [ "ATTRIBUTE_EARTH" ], "race": [  ], "link_rating": 2, )"
       R"("link_marker": [ "LINK_MARKER_LEFT", "LINK_MARKER_TOP" ], "attack": 1000 })"}};
  for (Case c : cases) {
    Board board;
    c.plain.code = 7;
    Card card = board.Place(opponent, LOCATION_MZONE, c.plain, {.sequence = 2});
    // Makes the current code 9 while the original stays 7, so that the two fields cannot be mixed
    // up unnoticed.
    board.Affect(card, EFFECT_CHANGE_CODE, 9);
    EXPECT_EQ(Debug::CardToString(card),
              R"(Card: { "code": 9, "original_code": 7, "controller": 1, )"
              R"("location": "LOCATION_MZONE", "position": "POS_FACEUP_ATTACK", "sequence": 2, )"
              R"("type": [ "TYPE_MONSTER", )" +
                  c.rest);
  }
}

TEST(DebugText, AFieldSpellHasItsOwnZoneAndNoStatistics) {
  Board board;
  Card card = board.Place(me, LOCATION_FZONE, {.code = 7, .type = TYPE_SPELL | TYPE_FIELD});
  EXPECT_EQ(Debug::CardToString(card),
            R"(Card: { "code": 7, "original_code": 7, "controller": 0, )"
            R"("location": "LOCATION_FZONE", "position": "POS_FACEUP", "sequence": 0, )"
            R"("type": [ "TYPE_SPELL", "TYPE_FIELD" ] })");
  // Attached as material, the card is in no named location, so nil is printed.
  Card material = board.Attach(board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ}));
  EXPECT_NE(Debug::CardToString(material).find(R"("location": nil,)"), std::string::npos);
}

TEST(DebugText, AGroupListsShortFormsWithScalesNumberedAlikeInBothLayouts) {
  // The scales must be numbered 0 and 1 whether or not the Pendulum Zones are separate from the
  // other zones.
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR5 | DUEL_SEPARATE_PZONE}) {
    Board board({.mode = mode});
    Group scales;
    EXPECT_EQ(ToString(scales), R"(Group: { "size": 0 })");
    // Added in the order 1, 0, so the text also shows that a group lists its cards as they were
    // added, not by sequence.
    for (int side : {1, 0}) {
      scales.AddCard(
          board.Place(me, LOCATION_PZONE, {.code = 7, .type = TYPE_PENDULUM}, {.sequence = side}));
    }
    std::string scale = R"({ "code": 7, "original_code": 7, "controller": 0, )"
                        R"("location": "LOCATION_PZONE", "position": "POS_FACEUP", "sequence": )";
    EXPECT_EQ(ToString(scales),
              R"(Group: { "size": 2, "cards": [ )" + scale + "1 }, " + scale + "0 } ] }");
  }
}

TEST(TypeQuery, TellsTheEnginesObjectsApart) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  // An empty Card counts as nil, a vector as a table, and an object of an unrelated class as
  // userdata.
  std::vector<std::string_view> kinds = {type(card),
                                         type(Group(card)),
                                         type(Effect::CreateEffect(card)),
                                         type(Card()),
                                         type(3),
                                         type(true),
                                         type("text"),
                                         type(std::vector{1}),
                                         type(aux::nvfilter),
                                         type(Module{})};
  EXPECT_EQ(kinds,
            (std::vector<std::string_view>{"Card", "Group", "Effect", "nil", "number", "boolean",
                                           "string", "table", "function", "userdata"}));
}

TEST(RetiredNames, AnAliasWarnsAtEveryCallAndDoesTheWork) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // A second card in hand, not laid as a Spell, so the discard filter has something to pass over.
  board.Place(me, LOCATION_HAND);
  // DiscardCost is called here, while the cost is built, and so warns once. SelfTributeCost is
  // passed uncalled and warns each time the cost runs.
  Ignition(monster, LOCATION_MZONE)
      .SetCost(Cost::AND({aux::SelfTributeCost, aux::DiscardCost(&Card::IsSpell)}))
      .Register();
  board.Activate(monster).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_RELEASE));
  EXPECT_TRUE(spell.IsReason(REASON_DISCARD));

  const auto& said = board.Messages();
  // One pair of messages from DiscardCost and at least two from SelfTributeCost make six.
  ASSERT_GE(said.size(), 6u);
  EXPECT_EQ(said[1], "Auxiliary.DiscardCost is deprecated, use Cost.Discard instead.");
  // Index 2 starts the second pair, so i is a stack trace and i + 1 its warning.
  for (std::size_t i = 2; i < said.size(); i += 2) {
    EXPECT_TRUE(said[i].starts_with("stack trace"));
    EXPECT_EQ(said[i + 1],
              "Auxiliary.SelfTributeCost is deprecated, use Cost.SelfRelease instead.");
  }
}

TEST(RetiredNames, AWrappedNameWarnsAndGivesTheEnginesAnswer) {
  Board board;
  board.Place(me, LOCATION_FZONE, {.code = 7, .type = TYPE_SPELL | TYPE_FIELD});
  board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_EQ(Duel::GetTributeCount(board.Place(me, LOCATION_HAND, {.level = 8})), 2);
  // Called last, so that its warning is the final message; the two wrapped calls leave two pairs,
  // four messages in all.
  EXPECT_EQ(Duel::GetEnvironment(), 7);
  ASSERT_EQ(board.Messages().size(), 4u);
  EXPECT_EQ(board.Messages().back(),
            "Duel.GetEnvironment is deprecated and will be removed. You should use "
            "Duel.IsEnvironment to check if a field spell is active on the field.");
}

TEST(RetiredNames, ADeletedNameRaisesItsErrorAtTheCaller) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  struct Case {
    std::function<void()> use;
    int line;
    std::string error;
  };
  // Each __LINE__ must stay on the same source line as the call in its lambda, because the error
  // reports where the deleted name was used. Wrapping an entry between the two would make the line
  // comparison fail.
  const Case cases[] = {
      {[] { aux::IsNotGeminiState(); }, __LINE__,
       "Auxiliary.IsNotGeminiState was deleted. Use Auxiliary.NOT(Gemini.EffectStatusCondition) "
       "instead."},
      {[] { aux::CallToken(1, "two"); }, __LINE__,
       "Auxiliary.CallToken was removed. Use Duel.LoadCardScript or Duel.LoadScript instead."},
      {[=] { card.IsDifferentAttribute(ATTRIBUTE_DARK); }, __LINE__,
       "Card.IsDifferentAttribute was deleted. Use Card.IsAttributeExcept instead."}};
  for (const Case& c : cases) {
    try {
      c.use();
      // Reached when the deleted name returns without throwing.
      ADD_FAILURE() << c.error;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.what(), c.error);
      EXPECT_STREQ(error.where().file, __FILE__);
      EXPECT_EQ(error.where().line, c.line);
    }
  }
  // Naming a deleted filter raises nothing yet; the error comes when IsExists calls it on the
  // card.
  EXPECT_THROW(Group(card).IsExists(aux::nzatk), ScriptError);
  // Registering the deleted condition also goes through. It raises when CanActivate evaluates it,
  // which makes the answer false and leaves a fault on the board rather than an exception in the
  // test.
  Ignition(card, LOCATION_MZONE).SetCondition(aux::IsGeminiState).Register();
  EXPECT_FALSE(board.CanActivate(card));
  EXPECT_FALSE(board.TakeFaults().empty());
}

}  // namespace
