/*
 * Checks what a card's numbers, identity, negation, granted effects, counters and card targets
 * come to once effects have acted on them. Each test builds its own Board, places cards, registers
 * effects, and reads the result through the card's getters. Two helpers supply most changes: one
 * puts a lasting effect on the card itself, the other places a Continuous Spell that acts from
 * outside. Negations and grants take hold during a resolution, so tests that depend on them
 * resolve something before they assert. Many expectations lean on the Board's default monster,
 * which has 1000 ATK, 1000 DEF and is a Warrior.
 */
#include <climits>

#include "board.h"

namespace {

// With this reset a change ends when its card leaves the field, which the identity test shows by
// destroying the card and finding its printed name again.
constexpr ResetFlags kWhileFaceUp = RESET_EVENT | RESETS_STANDARD;
constexpr CardType kContinuousSpell = TYPE_SPELL | TYPE_CONTINUOUS;

// A change that some card left on the monster.
Effect Linger(Card card, Code code, Callback value = {}) {
  // The effect starts as a global one, not as the card's own, so negating the card does not switch
  // it off: in the first negation test the 3 ATK given this way still counts while the card's own
  // 100 does not.
  return Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_SINGLE)
      .SetCode(code)
      .SetValue(value)
      .SetReset(kWhileFaceUp)
      .RegisterOn(card);
}

// A new Continuous Spell whose effect covers all monsters.
Effect Radiate(Board& board, Code code, Callback value = {}) {
  // Each call places another Spell, so two calls give two independent sources. The effect is
  // returned after registration; callers still narrow it with SetTarget or SetTargetRange, or take
  // its handler in order to destroy the source.
  Card spell = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
  return FieldEffect(spell, LOCATION_SZONE, code)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(value)
      .Register();
}

// Resolves an operation that does nothing, which gives the engine an occasion to bring negations,
// bans and grants up to date. Without it, a test would assert before a newly registered effect had
// taken hold.
void Settle(Board& board) {
  board.Do(me, [](const Call&) {}).Resolve();
}

// Reads the ATK while that same ATK is being worked out, so it halves the value reached so far and
// does not recurse without end.
int HalfItsAttack(Effect, Card card) { return Half(card.GetAttack()); }

// Applies the changes of one case in list order to a fresh 1000/600 monster. Order is part of the
// input: the same setting gives another total when it comes before an update instead of after it.
TEST(Statistics, AttackChangesCombineByKindAndOrder) {
  enum Kind { kLingering, kContinuous };
  struct Change {
    Kind kind;
    EffectCode code;
    Callback value;
  };
  struct Case {
    const char* rule;
    std::vector<Change> changes;
    int attack;
  };
  const Change gain = {kLingering, EFFECT_UPDATE_ATTACK, 300};
  const Change aura = {kContinuous, EFFECT_UPDATE_ATTACK, 400};
  const Change set = {kLingering, EFFECT_SET_ATTACK, 2000};
  const Change frozen = {kLingering, EFFECT_SET_ATTACK_FINAL, 2000};
  // Some totals traced: 1000 - 1200 + 400 is 200, where stopping at 0 midway would give 400. A
  // lingering setting to 2000 drops the earlier 300 but keeps the continuous 400, giving 2400. A
  // continuous final halving waits for both updates although it is listed first: (1000 + 300 +
  // 400) / 2 is 850. A plain continuous halving gives (1000 + 400) / 2, or 700, and the 400 is not
  // added again. Swapped bases give 600 + 300, or 900.
  const Case cases[] = {
      {"updates add up", {gain, aura}, 1700},
      {"only the total stops at 0", {{kLingering, EFFECT_UPDATE_ATTACK, -1200}, aura}, 200},
      {"never negative", {{kLingering, EFFECT_UPDATE_ATTACK, -1200}}, 0},
      {"a new base keeps updates", {gain, {kLingering, EFFECT_SET_BASE_ATTACK, 50}}, 350},
      {"a setting cancels earlier lingering updates", {gain, aura, set}, 2400},
      {"a continuous setting cancels none", {gain, {kContinuous, EFFECT_SET_ATTACK, 50}}, 350},
      {"a final setting cancels all before it", {gain, aura, frozen}, 2000},
      {"later changes build on it", {frozen, gain, aura}, 2700},
      {"a continuous final setting comes last",
       {{kContinuous, EFFECT_SET_ATTACK_FINAL, HalfItsAttack}, gain, aura},
       850},
      {"halving counts updates once", {aura, {kContinuous, EFFECT_SET_ATTACK, HalfItsAttack}}, 700},
      {"reversed updates", {gain, aura, {kLingering, EFFECT_REVERSE_UPDATE, 1}}, 300},
      {"swapped base", {gain, {kLingering, EFFECT_SWAP_BASE_AD, 1}}, 900},
      {"swapped twice",
       {{kLingering, EFFECT_SWAP_BASE_AD, 1}, {kLingering, EFFECT_SWAP_BASE_AD, 1}},
       1000},
  };
  for (const Case& one : cases) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 600});
    for (const Change& change : one.changes) {
      // The kind decides where the effect lives: on the monster itself, or on a new Spell whose
      // range covers the monster.
      change.kind == kLingering ? Linger(monster, change.code, change.value)
                                : Radiate(board, change.code, change.value);
    }
    EXPECT_EQ(monster.GetAttack(), one.attack) << one.rule;
  }
}

// Runs the lingering rules over DEF, Level, Rank and both Pendulum scales, with a pointer to the
// getter in each case so that one loop serves them all.
TEST(Statistics, TheOtherNumbersChangeInTheSameWays) {
  using Getter = int (Card::*)() const;
  struct Case {
    const char* rule;
    Plain printed;
    std::vector<std::pair<EffectCode, int>> changes;  // lingering, in this order
    Getter number;
    int expected;
  };
  const Plain monster = {.attack = 1000, .defense = 600};
  // An Xyz Monster's Rank is given through the level field, so the Rank cases start from 4.
  const Plain xyz = {.type = TYPE_XYZ, .level = 4};
  const Plain pendulum = {.type = TYPE_PENDULUM, .scale = 3};
  // An update before a setting is lost and one after it counts: DEF 300, set 2000, then 100 gives
  // 2100; a left scale of 3 raised by 4, changed to 1 and raised by 1 gives 2. Level differs from
  // ATK in its floor, which is 1 and not 0. Updating the left scale leaves the right one at its
  // printed 3.
  const Case cases[] = {
      {"a DEF setting cancels earlier updates",
       monster,
       {{EFFECT_UPDATE_DEFENSE, 300}, {EFFECT_SET_DEFENSE, 2000}, {EFFECT_UPDATE_DEFENSE, 100}},
       &Card::GetDefense,
       2100},
      {"a new base DEF keeps updates",
       monster,
       {{EFFECT_UPDATE_DEFENSE, 300}, {EFFECT_SET_BASE_DEFENSE, 50}},
       &Card::GetDefense,
       350},
      {"a final DEF cancels all before it",
       monster,
       {{EFFECT_UPDATE_DEFENSE, 300}, {EFFECT_SET_DEFENSE_FINAL, 2000}},
       &Card::GetDefense,
       2000},
      {"a swapped ATK is final",
       monster,
       {{EFFECT_UPDATE_ATTACK, 300}, {EFFECT_SWAP_ATTACK_FINAL, 600}},
       &Card::GetAttack,
       600},
      {"a swapped DEF is final",
       monster,
       {{EFFECT_UPDATE_DEFENSE, 300},
        {EFFECT_SWAP_DEFENSE_FINAL, 1000},
        {EFFECT_UPDATE_DEFENSE, 5}},
       &Card::GetDefense,
       1005},
      {"a Level change cancels earlier updates",
       {},
       {{EFFECT_UPDATE_LEVEL, 1}, {EFFECT_CHANGE_LEVEL, 7}, {EFFECT_UPDATE_LEVEL, 1}},
       &Card::GetLevel,
       8},
      {"a final Level is built on",
       {},
       {{EFFECT_UPDATE_LEVEL, 2}, {EFFECT_CHANGE_LEVEL_FINAL, 2}, {EFFECT_UPDATE_LEVEL, 1}},
       &Card::GetLevel,
       3},
      {"a Level stays above 0", {}, {{EFFECT_UPDATE_LEVEL, -9}}, &Card::GetLevel, 1},
      {"a Rank change cancels earlier updates",
       xyz,
       {{EFFECT_UPDATE_RANK, 2}, {EFFECT_CHANGE_RANK, 3}},
       &Card::GetRank,
       3},
      {"a Rank is updated",
       xyz,
       {{EFFECT_CHANGE_RANK, 3}, {EFFECT_UPDATE_RANK, 2}},
       &Card::GetRank,
       5},
      {"a left scale is updated", pendulum, {{EFFECT_UPDATE_LSCALE, 2}}, &Card::GetLeftScale, 5},
      {"the right scale is apart", pendulum, {{EFFECT_UPDATE_LSCALE, 2}}, &Card::GetRightScale, 3},
      {"a left scale is changed",
       pendulum,
       {{EFFECT_UPDATE_LSCALE, 4}, {EFFECT_CHANGE_LSCALE, 1}, {EFFECT_UPDATE_LSCALE, 1}},
       &Card::GetLeftScale,
       2},
      {"a right scale is changed and updated",
       pendulum,
       {{EFFECT_CHANGE_RSCALE, 8}, {EFFECT_UPDATE_RSCALE, -2}},
       &Card::GetRightScale,
       6},
  };
  for (const Case& one : cases) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, one.printed);
    for (auto [code, value] : one.changes) Linger(card, code, value);
    EXPECT_EQ((card.*one.number)(), one.expected) << one.rule;
  }
}

// Shows that a value callback runs on every read and that its result is not cached, by letting the
// callback count its own calls in the effect's label.
TEST(Statistics, AValueIsAskedAgainEachTimeTheNumberIsRead) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Effect gain = Linger(monster, EFFECT_UPDATE_ATTACK, [](Effect e) {
    e.SetLabel(e.GetLabel() + 1);
    return 100 * e.GetLabel();
  });
  EXPECT_EQ(monster.GetAttack(), 1100);
  EXPECT_EQ(monster.GetAttack(), 1200);
  // This check is the third read, so the callback yields 300 and the ATK is exactly 1300; the
  // comparison therefore includes equality. The label of 3 below confirms one call for each of the
  // three reads.
  EXPECT_TRUE(monster.IsAttackAbove(1300));
  EXPECT_EQ(gain.GetLabel(), 3);
}

// A continuous effect takes its place in the order when its card reaches the field, not when the
// effect was registered.
TEST(Statistics, AContinuousEffectDatesFromItsCardsArrival) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND);
  FieldEffect(booster, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(400)
      .Register();
  Card monster = board.Place(me, LOCATION_MZONE);
  // These settings are made after the booster's effect but before its summon. Ordering by
  // registration would let them cancel the 400 and leave 0; ordering by arrival adds it to 0 and
  // gives 400.
  for (int i = 0; i < 100; ++i) Linger(monster, EFFECT_SET_ATTACK_FINAL, 0);
  board.Summon(booster).Resolve();
  EXPECT_EQ(monster.GetAttack(), 400);
  // This setting is later than the booster's arrival, so it cancels the 400 in turn.
  Linger(monster, EFFECT_SET_ATTACK_FINAL, 50);
  EXPECT_EQ(monster.GetAttack(), 50);
}

// Values that depend on each other must still end: a property asked for again during its own
// calculation answers with what it has reached so far.
TEST(Statistics, PropertiesThatReadThemselvesSeeTheValueSoFar) {
  Board board;
  Card a = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card b = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Linger(a, EFFECT_SET_ATTACK_FINAL, [b](Effect) { return b.GetAttack() + 100; });
  Linger(b, EFFECT_SET_ATTACK_FINAL, [a](Effect) { return a.GetAttack() + 100; });
  // Reading a asks for b, whose callback asks for a again and gets the 1000 reached so far; b is
  // then 1100 and a 1200. Reading b starts from the other end: a sees b at 500 and becomes 600, so
  // b is 700.
  EXPECT_EQ(a.GetAttack(), 1200);
  EXPECT_EQ(b.GetAttack(), 700);

  // The filter reads the race that this effect changes. It sees Warrior, the value before the
  // change, so the effect applies; if it saw its own result, it would stop matching.
  Radiate(board, EFFECT_CHANGE_RACE, RACE_ZOMBIE).SetTarget([](Effect, Card card) {
    return card.IsRace(RACE_WARRIOR);
  });
  EXPECT_EQ(a.GetRace(), RACE_ZOMBIE);
}

// A card without a Level, Rank, Link Rating, DEF or ATK fails a comparison on it, however generous
// the bound, instead of being treated as having 0.
TEST(Statistics, WhatACardLacksPassesNoTest) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 4});
  Card link = board.Place(me, LOCATION_EMZONE, {.type = TYPE_LINK, .level = 2});
  Card plain = board.Place(me, LOCATION_MZONE, {.level = 2});
  Card unknown = board.Place(me, LOCATION_DECK, {.attack = UNKNOWN_STAT});
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // The update takes the plain monster from 2 to -1, which is read as 1, while the Rank of 4 and
  // the Link Rating of 2 are not touched by a Level update.
  Radiate(board, EFFECT_UPDATE_LEVEL, -3);
  EXPECT_EQ(plain.GetLevel(), 1);
  EXPECT_EQ(xyz.GetRank(), 4);
  EXPECT_EQ(link.GetLink(), 2);
  for (Card card : {xyz, link, spell}) EXPECT_FALSE(card.HasLevel() || card.IsLevelBelow(12));
  EXPECT_FALSE(plain.IsRankBelow(12) || plain.IsLinkBelow(8));
  EXPECT_FALSE(link.IsDefenseBelow(5000));
  EXPECT_FALSE(spell.IsAttackBelow(5000));
  // An unknown ATK passes no comparison even though reading it gives 0, so code that needs a real
  // number cannot rely on the getter alone.
  EXPECT_FALSE(unknown.IsAttackBelow(5000));
  EXPECT_EQ(unknown.GetAttack(), 0);
}

// Three updates of INT_MAX would overflow an int if simply added. The total stays within
// 99'999'999, for the Level as well as the ATK.
TEST(Statistics, NoAmountOfChangesOrCardsOverflowsTheirSums) {
  Board board;
  Card raised = board.Place(me, LOCATION_MZONE, {.level = 12, .attack = 99'999'999});
  for (int i = 0; i < 3; ++i) {
    Linger(raised, EFFECT_UPDATE_ATTACK, INT_MAX);
    Linger(raised, EFFECT_UPDATE_LEVEL, INT_MAX);
  }
  EXPECT_EQ(raised.GetAttack(), 99'999'999);
  EXPECT_EQ(raised.GetLevel(), 99'999'999);

  Group graveyard = board.Fill(me, LOCATION_GRAVE, 30, {.attack = 99'999'999});
  // Thirty times 99'999'999 is 2'999'999'970, above INT_MAX, so the group's sum stops at the limit
  // of int. The negated sum below stops at INT_MIN in the same way.
  EXPECT_EQ(graveyard.GetSum(&Card::GetAttack), INT_MAX);
  EXPECT_EQ(graveyard.GetSum([](Card card) { return -card.GetAttack(); }), INT_MIN);
}

TEST(Statistics, AMaterialCanHaveTwoLevels) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  // One value holds two Levels, 5 in the upper 16 bits and the card's own 3 in the lower 16. The
  // loop below accepts 3 and 5 and refuses 4, which shows that the two are alternatives and not a
  // range.
  Linger(monster, EFFECT_XYZ_LEVEL,
         [](Effect, Card card, Card) { return 5 << 16 | card.GetLevel(); });
  for (int level : {3, 4, 5}) EXPECT_EQ(monster.IsXyzLevel(xyz, level), level != 4);
}

// "It can be treated as Level 5" leaves it its own Level too.
TEST(Statistics, AnXyzLevelIsOneMoreChoice) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  // A value with just one Level in it, unlike the packed pair in the test before, must still let
  // the monster's own 3 match.
  Linger(monster, EFFECT_XYZ_LEVEL, 5);
  for (int level : {3, 4, 5}) EXPECT_EQ(monster.IsXyzLevel(xyz, level), level != 4) << level;
}

// Follows a card through an added name, a changed name and its destruction, checking that
// archetypes go with the name and that the former values can still be asked for.
TEST(Identity, ArchetypesFollowTheName) {
  Board board;
  Card card =
      board.Place(me, LOCATION_MZONE, {.code = 77, .alias = 70, .setcodes = {SET_ELEMENTAL_HERO}});
  // The alias 70 is the name in play, while the printed passcode 77 remains available as the
  // original code; the rule version of that question answers with the alias.
  EXPECT_TRUE(card.IsCode(70) && card.IsOriginalCode(77) && card.IsOriginalCodeRule(70));
  Linger(card, EFFECT_ADD_CODE, 71);
  EXPECT_EQ(card.GetCodes(), (std::vector<Passcode>{70, 71}));
  // The printed archetype is the narrower SET_ELEMENTAL_HERO, which also satisfies a question
  // about SET_HERO. An added name takes nothing away.
  EXPECT_TRUE(card.IsSetCard(SET_HERO));

  // Changing the name drops both the added 71 and the printed archetypes. The one added afterwards
  // is then the whole list, so SET_HERO is gone.
  Linger(card, EFFECT_CHANGE_CODE, 72);
  Linger(card, EFFECT_ADD_SETCODE, SET_GENEX);
  EXPECT_EQ(card.GetCodes(), std::vector<Passcode>{72});
  EXPECT_EQ(card.GetSetCard(), std::vector<Archetype>{SET_GENEX});

  // Leaving the field resets the lingering changes, so the card is 70 and a HERO again. The
  // previous-state questions answer with what it was on the field: 72 and GENEX, no longer HERO.
  board.Destroy(me, card).Resolve();
  EXPECT_TRUE(card.IsCode(70) && card.IsSetCard(SET_HERO));
  EXPECT_TRUE(card.IsPreviousCodeOnField(72) && card.IsPreviousSetCard(SET_GENEX));
  EXPECT_FALSE(card.IsPreviousSetCard(SET_HERO));
}

TEST(Identity, TypesAttributesAndRacesAreChangedAddedToAndTakenFrom) {
  struct Case {
    std::vector<std::pair<EffectCode, std::int64_t>> changes;
    CardType type;
    Attribute attribute;
    Race race;
  };
  // The card is placed with TYPE_EFFECT alone, yet TYPE_MONSTER is expected with it, since a case
  // starts from both.
  constexpr CardType kPrinted = TYPE_MONSTER | TYPE_EFFECT;
  constexpr Attribute kLightEarth = ATTRIBUTE_LIGHT | ATTRIBUTE_EARTH;
  // A change replaces the whole set, including earlier additions: adding LIGHT and then changing
  // to DARK leaves DARK alone. Adding and removing touch just the named bits, so EARTH plus LIGHT
  // minus EARTH is LIGHT.
  const Case cases[] = {
      {{{EFFECT_ADD_TYPE, TYPE_TUNER}}, kPrinted | TYPE_TUNER, ATTRIBUTE_EARTH, RACE_WARRIOR},
      {{{EFFECT_REMOVE_TYPE, TYPE_EFFECT}}, TYPE_MONSTER, ATTRIBUTE_EARTH, RACE_WARRIOR},
      {{{EFFECT_CHANGE_TYPE, TYPE_MONSTER | TYPE_NORMAL}, {EFFECT_ADD_TYPE, TYPE_TUNER}},
       TYPE_MONSTER | TYPE_NORMAL | TYPE_TUNER,
       ATTRIBUTE_EARTH,
       RACE_WARRIOR},
      {{{EFFECT_ADD_ATTRIBUTE, ATTRIBUTE_LIGHT}}, kPrinted, kLightEarth, RACE_WARRIOR},
      {{{EFFECT_ADD_ATTRIBUTE, ATTRIBUTE_LIGHT}, {EFFECT_REMOVE_ATTRIBUTE, ATTRIBUTE_EARTH}},
       kPrinted,
       ATTRIBUTE_LIGHT,
       RACE_WARRIOR},
      {{{EFFECT_ADD_ATTRIBUTE, ATTRIBUTE_LIGHT}, {EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK}},
       kPrinted,
       ATTRIBUTE_DARK,
       RACE_WARRIOR},
      {{{EFFECT_CHANGE_RACE, RACE_ZOMBIE | RACE_FIEND}, {EFFECT_REMOVE_RACE, RACE_FIEND}},
       kPrinted,
       ATTRIBUTE_EARTH,
       RACE_ZOMBIE},
  };
  for (const Case& one : cases) {
    // The cases have no description, so a failure is identified by its index in the array.
    SCOPED_TRACE(&one - cases);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    for (auto [code, value] : one.changes) Linger(card, code, Callback(value));
    EXPECT_EQ(card.GetType(), one.type);
    EXPECT_EQ(card.GetAttribute(), one.attribute);
    EXPECT_EQ(card.GetRace(), one.race);
    // None of the changes may reach the original attribute, even where the current one differs.
    EXPECT_EQ(card.GetOriginalAttribute(), ATTRIBUTE_EARTH);
  }
}

// With an operation, an added name is conditional. The plain IsCode finds no summon to test and
// answers no; IsSummonCode passes the summon type to the operation, which accepts it when the
// MATERIAL_LINK bit is set.
TEST(Identity, AChangeWithAnOperationHoldsOnlyForTheSummonsItAccepts) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  Linger(card, EFFECT_ADD_CODE, 71).SetOperation([](Card, SummonType type, Player) {
    return (type & MATERIAL_LINK) != 0;
  });
  EXPECT_FALSE(card.IsCode(71));
  EXPECT_FALSE(card.IsSummonCode(71, {{}, MATERIAL_FUSION, me}));
  EXPECT_TRUE(card.IsSummonCode(71, {{}, SUMMON_TYPE_LINK | MATERIAL_LINK, me}));
}

// A monster used as a Pendulum scale or an Equip Card reads as a Spell: its Monster and Effect
// bits disappear from GetType, while the scale number stays readable.
TEST(Identity, AMonsterAmongTheSpellsIsASpell) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 3});
  Card host = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_HAND);
  board
      .Do(me,
          [&](const Call&) {
            Duel::Equip(me, equip, host);
            Linger(equip, EFFECT_EQUIP_LIMIT, 1);
          })
      .Resolve();
  EXPECT_EQ(scale.GetType(), TYPE_SPELL | TYPE_PENDULUM);
  EXPECT_EQ(scale.GetScale(), 3);
  EXPECT_EQ(equip.GetType(), TYPE_SPELL | TYPE_EQUIP);
  // This question still sees a monster card although the current type is an Equip Spell.
  EXPECT_TRUE(equip.IsMonsterCard());
}

// The inner braces matter: the assumed type ends when the AssumptionScope object is destroyed,
// before the last check.
TEST(Identity, AnAssumptionEndsWithItsScope) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  {
    AssumptionScope scope;
    card.AssumeProperty(ASSUME_TYPE, card.GetType() | TYPE_TUNER);
    EXPECT_TRUE(card.IsType(TYPE_TUNER));
  }
  EXPECT_FALSE(card.IsType(TYPE_TUNER));
}

// A face-up Field Spell and an effect each supply a name, and both hold at once. The face-down 71
// supplies none, and 70 does not count when the question is limited to the opponent's side.
TEST(Identity, TheFieldIsNamedByAFaceUpFieldSpellOrAnEffect) {
  Board board;
  const CardType field = TYPE_SPELL | TYPE_FIELD;
  board.Place(me, LOCATION_FZONE, {.code = 70, .type = field});
  board.Place(opponent, LOCATION_FZONE, {.code = 71, .type = field}, {.position = POS_FACEDOWN});
  Radiate(board, EFFECT_CHANGE_ENVIRONMENT, 72);
  EXPECT_TRUE(Duel::IsEnvironment(70) && Duel::IsEnvironment(72));
  EXPECT_FALSE(Duel::IsEnvironment(70, opponent) || Duel::IsEnvironment(71));
}

// A monster that negates the monsters which `negates` accepts.
Card Negator(Board& board, Callback negates) {
  // The range covers both players' monster zones, the negator's own included, so it also negates
  // itself unless the filter refuses it. An empty filter refuses nothing.
  Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  FieldEffect(card, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(negates)
      .Register();
  return card;
}

// Uses amounts of 100, 20 and 3 so that the total shows which effects are counting.
TEST(Negation, SuspendsACardsOwnEffectsAndEndsThoseThatResetOnIt) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card shielded = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  SingleEffect(shielded, EFFECT_CANNOT_DISABLE).Register();
  SingleEffect(monster, EFFECT_UPDATE_ATTACK).SetValue(100).Register();
  SingleEffect(monster, EFFECT_UPDATE_ATTACK)
      .SetValue(20)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
  Linger(monster, EFFECT_UPDATE_ATTACK, 3);
  Card source = Radiate(board, EFFECT_DISABLE).GetHandler();
  Settle(board);
  // While negated, the card's own 100 and 20 are off and the 3 given from outside remains. A card
  // that is already negated no longer counts as negatable.
  EXPECT_EQ(monster.GetAttack(), 1003);
  EXPECT_FALSE(shielded.IsDisabled() || monster.IsNegatable());
  board.Destroy(me, source).Resolve();
  // Once the source is gone the 100 works again, but the 20 does not return: its reset includes
  // negation, so it ended for good instead of being suspended.
  EXPECT_EQ(monster.GetAttack(), 1103);
}

// What another card put on a negated card and reaches out from it stops too, unless it is marked to
// outlast the negation; a change that only alters the card stays.
TEST(Negation, StopsWhatOthersGaveACardToActWithButKeepsTheirChanges) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card giver = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
  int plain = 0, kept = 0;
  Watcher(giver, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetOperation([&](Effect) { ++plain; })
      .SetReset(kWhileFaceUp)
      .RegisterOn(monster);
  // The same watcher as above except for this flag, so the two counters differ only by what the
  // flag does. After the End Phase the plain one is still 0 and this one is 1.
  Watcher(giver, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([&](Effect) { ++kept; })
      .SetReset(kWhileFaceUp)
      .RegisterOn(monster);
  SingleEffect(giver, EFFECT_UPDATE_ATTACK)
      .SetValue(300)
      .SetReset(kWhileFaceUp)
      .RegisterOn(monster);
  Radiate(board, EFFECT_DISABLE);
  Settle(board);
  ASSERT_TRUE(monster.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(kept, 1);
  // The ATK change is a single effect that alters the card it sits on, so its 300 still counts
  // under negation.
  EXPECT_EQ(monster.GetAttack(), 1300);
}

// What one resolution gives a card after negating it stays until a later negation; what it gave
// before ends. A lasting negation that takes hold when its condition turns ends all of it.
TEST(Negation, EndsOnlyWhatWasGivenBeforeIt) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Gives the monster an effect that ends on negation, and returns it so that the test can ask
  // whether it was deleted.
  auto negatable = [&] {
    return SingleEffect(monster, EFFECT_UPDATE_ATTACK)
        .SetValue(10)
        .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
        .Register();
  };
  Effect before, after;
  board
      .Do(me,
          [&](const Call& call) {
            // Order within the operation is what is tested: the first effect exists when the
            // negation starts and is deleted, the second is registered after it and survives
            // although the monster is negated throughout.
            before = negatable();
            monster.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
            after = negatable();
          })
      .Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  EXPECT_TRUE(before.IsDeleted());
  EXPECT_FALSE(after.IsDeleted());

  board.EndTurn().Resolve();
  EXPECT_FALSE(monster.IsDisabled());
  // The negator's filter captures this switch by reference, so the negation can be turned on later
  // without registering anything.
  bool on = false;
  Negator(board, [&](Effect, Card card) { return on && card == monster; });
  Effect given = negatable();
  Settle(board);
  EXPECT_FALSE(given.IsDeleted());
  on = true;
  // Flipping the switch has no effect by itself; this resolution makes the engine ask the filter
  // again. The negation then ends both effects, including the one that outlived the earlier
  // negation.
  Settle(board);
  EXPECT_TRUE(monster.IsDisabled());
  EXPECT_TRUE(given.IsDeleted());
  EXPECT_TRUE(after.IsDeleted());
}

// Nothing here asks a script whether the monster is negated, and its move along the row issues no
// field id and no effect, yet the move brings it within the negation's reach.
TEST(Negation, FollowsAMonsterThatMovesAlongItsRow) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
  // The second range is the opponent's side, and it names the Main Monster Zones alone, so a
  // monster in the Extra Monster Zone starts out of reach.
  FieldEffect(spell, LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MMZONE)
      .Register();
  Card monster = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_EFFECT});
  board.Settle().Resolve();
  EXPECT_FALSE(monster.IsDisabled());
  ASSERT_TRUE(Duel::MoveSequence(monster, 2));
  board.Settle().Resolve();
  EXPECT_TRUE(monster.IsDisabled());
}

// Covers loops in which a negation affects the effects that cause it. The engine must reach a
// stable answer and not switch back and forth.
TEST(Negation, CardsThatNegateEachOtherOrThemselvesComeToRest) {
  Callback others = [](Effect e, Card card) { return card != e.GetHandler(); };
  {
    Board board;
    Card first = Negator(board, others);
    Card second = Negator(board, others);
    Settle(board);
    // The first card placed wins: it negates the second, whose own negation is then off and cannot
    // strike back.
    EXPECT_TRUE(second.IsDisabled() && !first.IsDisabled());
  }
  {
    Board board;
    Card alone = Negator(board, {});
    Settle(board);
    // A card that negates itself stays negated, even though its negation comes from an effect it
    // no longer has.
    EXPECT_TRUE(alone.IsDisabled());
  }
  {
    Board board;
    // Each of three monsters negates the next one round. No assignment fits: if 0 works, 1 is
    // negated, 2 works, and 0 should be negated. The test therefore asks just that the engine
    // finishes with some monster negated, not which.
    Callback next = [](Effect e, Card card) {
      return card.GetSequence() == (e.GetHandler().GetSequence() + 1) % 3;
    };
    Group circle;
    for (int i = 0; i < 3; ++i) circle.AddCard(Negator(board, next));
    Settle(board);
    EXPECT_TRUE(circle.IsExists(&Card::IsDisabled));
  }
}

TEST(Negation, AForbiddenCardCannotBePlayedWhileTheBanLasts) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND);
  // The returned effect is redirected from the monster zones to both hands, where the forbidden
  // card lies.
  Effect ban = Radiate(board, EFFECT_FORBIDDEN).SetTargetRange(LOCATION_HAND, LOCATION_HAND);
  Settle(board);
  EXPECT_FALSE(board.CanSummon(monster));
  board.Destroy(me, ban.GetHandler()).Resolve();
  EXPECT_TRUE(board.CanSummon(monster));
}

TEST(Grants, EachCoveredCardHasItsOwnCopyWhileTheGrantLasts) {
  Board board;
  Card giver = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
  Group mine = board.Fill(me, LOCATION_MZONE, 2);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card user;
  // The model is handed to the grant and not registered on the giver, so it serves purely as the
  // pattern for the copies. Its limit of one use shows whether the copies share a count.
  Effect model =
      Ignition(giver, LOCATION_MZONE).SetCountLimit(1).SetOperation([&](const Call& call) {
        user = call.Handler();
      });
  Effect::CreateEffect(giver)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_SZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabelObject(model)
      .Register();
  Settle(board);
  board.Activate(mine[0]).Resolve();
  // The handler is the monster that holds the copy, not the Spell that gave it. Using that copy
  // spends its own limit, so the second monster can still activate; the opponent's lies outside
  // the range.
  EXPECT_EQ(user, mine[0]);
  EXPECT_FALSE(board.CanActivate(mine[0]) || board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(mine[1]));
  board.Destroy(me, giver).Resolve();
  // The unused copy goes with its giver, so this failure is not due to the use limit.
  EXPECT_FALSE(board.CanActivate(mine[1]));
}

// Offers one copyable and one uncopyable bonus of equal size on different numbers, so that ATK and
// DEF tell them apart.
Module LoadOriginal() {
  return {.id = 70, .initial_effect = [](Card c) {
            SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).Register();
            SingleEffect(c, EFFECT_UPDATE_DEFENSE)
                .SetProperty(EFFECT_FLAG_UNCOPYABLE)
                .SetValue(500)
                .Register();
          }};
}

TEST(Grants, ACopyLeavesOutUncopyableEffectsAndEndsAsOne) {
  const ScriptEntry scripts[] = {{70, LoadOriginal}};
  Board board({.scripts = scripts});
  Card card = board.Place(me, LOCATION_MZONE);
  // CopyEffect returns an id for what that call copied, which ResetEffect takes below. Two copies
  // give 1000 + 500 + 500, and ending the first leaves 1500. The second has its own reset and ends
  // with the turn. DEF stays at 1000 throughout.
  int first = card.CopyEffect(70, kWhileFaceUp);
  card.CopyEffect(70, RESETS_STANDARD_PHASE_END);
  EXPECT_EQ(card.GetAttack(), 2000);
  EXPECT_EQ(card.GetDefense(), 1000);
  card.ResetEffect(first, RESET_COPY);
  EXPECT_EQ(card.GetAttack(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetAttack(), 1000);
}

Module LoadSelfEquipper() {
  return {.id = 71, .initial_effect = [](Card c) {
            Effect equip = Ignition(c, LOCATION_MZONE).SetOperation({}).Register();
            aux::AddZWEquipLimit(c, equip,
                                 {.accepts = [](Card, Card, Player) { return true; },
                                  .equip = [](Card, Effect, Player, Card) {},
                                  .property = EFFECT_FLAG_UNCOPYABLE});
            // The second flag overrides the first when the card is copied, so this 500 ATK arrives
            // with the copy.
            SingleEffect(c, EFFECT_UPDATE_ATTACK)
                .SetProperty(EFFECT_FLAG_UNCOPYABLE, EFFECT_FLAG2_MAJESTIC_MUST_COPY)
                .SetValue(500)
                .Register();
          }};
}

// Some effects are marked uncopyable yet have to go along with the one they support. The card does
// not have this script itself, so whatever the lookups find on it was made by the copy.
TEST(Grants, ACopyTakesTheEffectsThatMustGoWithItEvenWhenUncopyable) {
  const ScriptEntry scripts[] = {{71, LoadSelfEquipper}};
  Board board({.scripts = scripts});
  Card card = board.Place(me, LOCATION_MZONE);
  card.CopyEffect(71, RESETS_STANDARD_PHASE_END);
  EXPECT_EQ(card.GetAttack(), 1500);
  ASSERT_EQ(card.GetCardEffect(kEquipsItself).size(), 1u);
  std::vector<Effect> limits = card.GetCardEffect(kEquipsItself + EFFECT_EQUIP_LIMIT);
  ASSERT_EQ(limits.size(), 1u);
  // Two label links lead from the copied marker to the equip limit. They must end at the limit on
  // this card; links still pointing at the source's effects would compare unequal.
  EXPECT_EQ(card.GetCardEffect(kEquipsItself)[0].GetLabelObject<Effect>().GetLabelObject<Effect>(),
            limits[0]);
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.GetCardEffect(kEquipsItself + EFFECT_EQUIP_LIMIT).empty());
  EXPECT_EQ(card.GetAttack(), 1000);
}

// Separates the conditions by failing one at a time: no permit for a counter that needs one, a
// face-down card, a card in the hand, and no room left.
TEST(Counters, NeedAPermitAndRoomAndAFaceUpCard) {
  Board board;
  Card holder = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card in_hand = board.Place(me, LOCATION_HAND, {.type = kContinuousSpell});
  for (Card card : {holder, in_hand}) card.EnableCounterPermit(COUNTER_SPELL);
  holder.SetCounterLimit(COUNTER_SPELL, 3);
  EXPECT_FALSE(other.AddCounter(COUNTER_SPELL, 1) || hidden.AddCounter(COUNTER_FOG, 1));
  EXPECT_TRUE(other.AddCounter(COUNTER_FOG, 1));
  EXPECT_FALSE(in_hand.IsCanAddCounter(COUNTER_SPELL, 1) ||
               holder.IsCanAddCounter(COUNTER_SPELL, 4));
  // The same card that refused the counter in the hand is accepted here, where the player is asked
  // about instead of the card where it lies.
  EXPECT_TRUE(Duel::IsCanAddCounter(me, COUNTER_SPELL, 1, in_hand));
  // Adding 4 under a limit of 3 succeeds and fills up to 3, although asking whether 4 can be added
  // answers no. Adding reports failure once nothing fits, as the last check shows.
  EXPECT_TRUE(holder.AddCounter(COUNTER_SPELL, 4));
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 3);
  EXPECT_FALSE(holder.AddCounter(COUNTER_SPELL, 1));
}

TEST(Counters, NegationTakesThoseThatNeedTheCardsEffectsAndTurningItDownTakesAll) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  card.EnableCounterPermit(COUNTER_SPELL);
  card.AddCounter(COUNTER_SPELL, 1);
  card.AddCounter(COUNTER_FOG, 1);
  // The extra bit marks these two as dependent on the card's effects, but they count as the same
  // kind, so the total is 1 + 2.
  card.AddCounter(COUNTER_FOG | COUNTER_NEED_ENABLE, 2);
  EXPECT_EQ(card.GetCounter(COUNTER_FOG), 3);
  Linger(card, EFFECT_DISABLE);
  Settle(board);
  // Negation removes the two marked counters and leaves the unmarked one. The Spell Counter goes
  // too, and the permit no longer admits a new one while the card is negated.
  EXPECT_EQ(card.GetCounter(COUNTER_FOG), 1);
  EXPECT_FALSE(card.HasCounter(COUNTER_SPELL) || card.IsCanAddCounter(COUNTER_SPELL, 1));
  board.Do(me, [&](const Call&) { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_FALSE(card.HasCounter(COUNTER_FOG));
}

TEST(Counters, ThePlayerPicksTheCardOfEachCounterRemovedFromTheField) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  mine.AddCounter(COUNTER_A, 1);
  theirs.AddCounter(COUNTER_A, 4);
  EXPECT_FALSE(Duel::IsCanRemoveCounter(me, Side::You, COUNTER_A, 2, REASON_COST));
  // Three counters but two choices: after one from each card, the first card is empty and the last
  // counter can come only from the other, so no question is asked. That takes 4 down to 2.
  board.Do(me, [](const Call&) { Duel::RemoveCounter(me, Side::Both, COUNTER_A, 3, REASON_COST); })
      .Choose(theirs)
      .Choose(mine)
      .Resolve();
  EXPECT_EQ(mine.GetCounter(COUNTER_A), 0);
  EXPECT_EQ(theirs.GetCounter(COUNTER_A), 2);
}

TEST(CardTargets, OutlastTheTargetsTurningFaceDownButNotTheHolders) {
  Board board;
  Group monsters = board.Fill(me, LOCATION_MZONE, 2);
  monsters[0].SetCardTarget(monsters[1]);
  // The target is turned down first, while the link must survive; then the holder, which ends it.
  // In the other order the link would already be gone when the target was tested.
  for (int turned : {1, 0}) {
    board.Do(me, [&](const Call&) { Duel::ChangePosition(monsters[turned], POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_EQ(monsters[0].IsHasCardTarget(monsters[1]), turned == 1);
  }
}

TEST(CardTargets, AreNotTakenByAFaceDownCardThatIsLaterFlipped) {
  Board board;
  Card target = board.Place(me, LOCATION_MZONE);
  Card monster = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card grave = board.Place(me, LOCATION_GRAVE);
  // The two face-down holders record nothing, so turning them up later reveals no link. The
  // graveyard card does record it, which makes the target's count of owners 1.
  for (Card holder : {monster, set, grave}) holder.SetCardTarget(target);
  board
      .Do(me,
          [&](const Call&) {
            Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
            Duel::ChangePosition(set, POS_FACEUP);
          })
      .Resolve();
  EXPECT_FALSE(monster.IsHasCardTarget(target) || set.IsHasCardTarget(target));
  EXPECT_TRUE(grave.IsHasCardTarget(target));  // face-up where it lies
  EXPECT_EQ(target.GetOwnerTargetCount(), 1);
}

TEST(CardTargets, AFaceDownEquipCardKeepsItsMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_DECK);
  board
      .Do(me,
          [&](const Call&) {
            // The equip limit is given before the card is equipped, since the card comes straight
            // from the Deck and has none of its own.
            board.Affect(equip, EFFECT_EQUIP_LIMIT, 1);
            Duel::Equip(me, equip, monster, {.face_up = false, .unseen = true});
          })
      .Resolve();
  ASSERT_TRUE(equip.IsFacedown());
  // Being face-down does not cost an Equip Card its target, unlike a face-down holder of an
  // ordinary card target.
  EXPECT_EQ(equip.GetFirstCardTarget(), monster);
}

TEST(CardTargets, AreStillReadableAsEitherCardLeavesAndThenEnd) {
  // Runs once with the holder leaving and once with the target leaving, as the link must behave
  // the same from either end.
  for (bool target_leaves : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
    Card monster = board.Place(me, LOCATION_MZONE);
    Card leaving = target_leaves ? monster : spell;
    Card seen;
    spell.SetCardTarget(monster);
    Watcher(leaving, EVENT_LEAVE_FIELD)
        .SetOperation([&](const Call&) { seen = spell.GetFirstCardTarget(); })
        .Register();
    board.Destroy(me, leaving).Resolve();
    // The watcher sits on the leaving card and fills this variable as it goes, so a match shows
    // both that it ran and that the link was still readable then. Afterwards neither side counts
    // the other.
    EXPECT_EQ(seen, monster);
    EXPECT_EQ(spell.GetCardTargetCount() + monster.GetOwnerTargetCount(), 0);
  }
}

}  // namespace
