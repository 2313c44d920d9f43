/*
 * Google Test cases that put one Field Spell on a scripted Board, often once per holder, and check
 * that its standing effect reaches the right monsters on both sides. Each test places plain
 * monsters, lets the Board play attacks, summons or activations through to Resolve, then reads
 * attack, level, life points or permissions from the cards and from Duel. A monster placed without
 * statistics has 1000 attack and 1000 defense, and both players start at 8000, so the expected
 * numbers are worked from those bases.
 */
#include "board.h"

namespace {

constexpr Plain kCyberseLink = {.type = TYPE_LINK | TYPE_EFFECT, .race = RACE_CYBERSE, .level = 1};

TEST(FieldSpellRules, StatisticsChangeOnBothSidesWhileTheSpellStays) {
  struct Case {
    Passcode spell;
    Plain monster;
    // Changes from the 1000/1000 base, not totals: 500 and -400 expect a monster at 1500/600.
    int attack, defense;
  };
  // Matching rows sit beside near misses. For 2084239 the Level 2 WATER Aqua gains 1200, while
  // Level 3, a missing race, or an Xyz with the same numbers gains nothing. The Fish and Machine
  // row expects its 200 once, not once per race.
  const Case cases[] = {
      {22702055, {.race = RACE_THUNDER}, 200, 200},
      {22702055, {.race = RACE_AQUA}, 200, 200},
      {22702055, {.race = RACE_SEASERPENT}, 200, 200},
      {22702055, {.race = RACE_PYRO}, -200, -200},
      {22702055, {.race = RACE_FISH | RACE_MACHINE}, 200, 200},
      {22702055, {}, 0, 0},
      {10080320, {.race = RACE_DINOSAUR}, 300, 300},
      {10080320, {.race = RACE_ROCK}, 0, 0},
      {23424603, {.race = RACE_ZOMBIE}, 200, 200},
      {23424603, {}, 0, 0},
      {18161786, {.attribute = ATTRIBUTE_DARK}, 500, -400},
      {19384334, {.attribute = ATTRIBUTE_FIRE}, 500, -400},
      {19384334, {.attribute = ATTRIBUTE_DARK}, 0, 0},
      {2084239, {.attribute = ATTRIBUTE_WATER, .race = RACE_AQUA, .level = 2}, 1200, 0},
      {2084239, {.attribute = ATTRIBUTE_WATER, .race = RACE_AQUA, .level = 3}, 0, 0},
      {2084239, {.attribute = ATTRIBUTE_WATER, .level = 2}, 0, 0},
      {2084239,
       {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WATER, .race = RACE_AQUA, .level = 2},
       0,
       0},
      {295517, {.attribute = ATTRIBUTE_WATER}, 200, 200},
      {269510, {.race = RACE_DRAGON}, 0, 300},
  };
  for (const Case& c : cases) {
    // The pointer difference is the row's index, which names the failing case.
    SCOPED_TRACE(&c - cases);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, c.spell);
    Group monsters;
    for (Player p : BOTH_PLAYERS) monsters.AddCard(board.Place(p, LOCATION_MZONE, c.monster));
    board.Activate(spell).Resolve();
    for (Card monster : monsters) {
      EXPECT_EQ(monster.GetAttack(), 1000 + c.attack);
      EXPECT_EQ(monster.GetDefense(), 1000 + c.defense);
    }
    board.Destroy(opponent, spell).Resolve();
    // Two monsters, one per side, back at 1000 each: nothing of the change may outlive the spell.
    EXPECT_EQ(monsters.GetSum(&Card::GetAttack), 2000);
  }
}

TEST(FieldSpellRules, WaterMonstersInTheHandLoseALevelButGainNothing) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, 295517);
  Card held = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 5});
  EXPECT_EQ(held.GetAttack(), 1000);
  // By the game's rules a Level 5 Normal Summon needs a Tribute and none is on the field, so the
  // drop to 4 must already count in the hand.
  board.Summon(held).Resolve();
  EXPECT_EQ(held.GetLevel(), 4);
}

TEST(FieldSpellRules, OnlyWhoAttacksADefendingRockTakesDoubleDamage) {
  struct Case {
    Race race;
    Position position;
    int damage;
  };
  for (Player holder : BOTH_PLAYERS) {
    for (Case c : {Case{RACE_ROCK, POS_FACEDOWN_DEFENSE, 1000},
                   {RACE_ROCK, POS_FACEUP_ATTACK, 500},
                   {RACE_FISH, POS_FACEUP_DEFENSE, 500}}) {
      Board board;
      board.Place(holder, LOCATION_FZONE, 28120197);
      // Attack and defense are both 1500, so the 1000 attacker falls short by 500 in whichever
      // position the wall stands; a defending Rock doubles that to 1000, even when it was
      // face-down.
      Card wall = board.Place(opponent, LOCATION_MZONE,
                              {.race = c.race, .attack = 1500, .defense = 1500}, {c.position});
      board.Attack(board.Place(me, LOCATION_MZONE), wall).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000 - c.damage);
    }
    Board board;
    board.Place(holder, LOCATION_FZONE, 28120197);
    Card pierced = board.Place(opponent, LOCATION_MZONE, {.race = RACE_ROCK, .defense = 400},
                               {POS_FACEUP_DEFENSE});
    Card piercer = board.Place(me, LOCATION_MZONE);
    board.Affect(piercer, EFFECT_PIERCE);
    // The defender's side is hurt here: 1000 - 400 = 600, undoubled, leaves 7400.
    board.Attack(piercer, pierced).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7400);
  }
}

TEST(FieldSpellRules, NoLinkSummonBelowTheHighestRating) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, 269510);
  // Asks for permission and summons nothing, so calls do not disturb each other's result through
  // the monster zones.
  auto allowed = [&](CardType kind, int rating, SummonType type) {
    Card monster = board.Place(me, LOCATION_EXTRA, {.type = kind, .level = rating});
    return Duel::IsPlayerCanSpecialSummon(me, monster, {.type = type});
  };
  EXPECT_TRUE(allowed(TYPE_LINK, 2, SUMMON_TYPE_LINK));
  // The highest rating on the field becomes 3: a 2 is now refused, an equal 3 passes, and an Xyz
  // Monster is not measured at all.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 3});
  EXPECT_FALSE(allowed(TYPE_LINK, 2, SUMMON_TYPE_LINK));
  EXPECT_TRUE(allowed(TYPE_LINK, 3, SUMMON_TYPE_LINK));
  EXPECT_TRUE(allowed(TYPE_XYZ, 2, SUMMON_TYPE_XYZ));
}

TEST(FieldSpellRules, OnlyLinkMonstersAttackOnEitherSide) {
  for (Player holder : BOTH_PLAYERS) {
    Board board({.turn_player = opponent});
    board.Place(holder, LOCATION_FZONE, 269510);
    Card plain = board.Place(opponent, LOCATION_MZONE);
    Card link = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
    EXPECT_FALSE(board.CanAttack(plain));
    EXPECT_TRUE(board.CanAttack(link));
  }
}

TEST(FieldSpellRules, TwoCyberseLinksLockEveryCyberse) {
  for (bool locked : {false, true}) {
    Board board;
    board.Place(me, LOCATION_FZONE, 269510);
    Card cyberse = board.Place(me, LOCATION_MZONE, kCyberseLink);
    Card link = board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
    Card plain = board.Place(me, LOCATION_MZONE);
    // The opponent's monster decides the case: a second Cyberse Link closes the lock, a Cyberse
    // that is no Link does not. My other Link has no Cyberse race and must not count.
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, locked ? kCyberseLink : Plain{.race = RACE_CYBERSE});
    Card set =
        board.Place(opponent, LOCATION_MZONE, {.race = RACE_CYBERSE}, {POS_FACEDOWN_DEFENSE});
    for (Card c : {cyberse, link})
      Ignition(c, LOCATION_MZONE).Does(action::Recover(100)).Register();
    board.Activate(cyberse).Resolve();
    board.Activate(link).Resolve();
    // Each ignition effect that works adds 100. Locked, the Cyberse one brings nothing, so 8100
    // and not 8200.
    EXPECT_EQ(Duel::GetLP(me), locked ? 8100 : 8200);
    // IsCanBeEffectTarget needs a live effect to ask about, so these checks run inside a resolving
    // operation.
    board
        .Do(me,
            [&](const Call& call) {
              for (Card c : {cyberse, theirs, set})
                EXPECT_EQ(c.IsCanBeEffectTarget(call.e), !locked);
              EXPECT_TRUE(link.IsCanBeEffectTarget(call.e));
            })
        .Resolve();
    EXPECT_FALSE(board.CanAttack(plain));
    EXPECT_EQ(board.CanAttack(cyberse), !locked);
    EXPECT_TRUE(board.CanAttack(link));
    EXPECT_EQ(link.GetAttackableTarget().monsters.IsContains(theirs), !locked);
    // The face-down Cyberse cannot be targeted by effects under the lock, yet stays open to
    // attacks.
    EXPECT_TRUE(link.GetAttackableTarget().monsters.IsContains(set));
    // Unlocked, theirs is no Link and could not attack anyway, so its own turn is tried only under
    // the lock.
    if (!locked) continue;
    board.EndTurn().Resolve();
    EXPECT_FALSE(board.CanAttack(theirs));
  }
}

TEST(FieldSpellRules, ARockFromTheDeckSavesOneMonsterATurnFromBattle) {
  Board board;
  board.Place(me, LOCATION_FZONE, 14289852);
  Group rocks = board.Fill(me, LOCATION_DECK, 2, {.race = RACE_ROCK});
  Group mine = board.Fill(me, LOCATION_MZONE, 4);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1100});
  // Destruction by an effect brings no offer, so mine[0] is simply lost.
  board.Destroy(opponent, mine[0]).Resolve();
  // Refusing does not spend the turn's use: the next battle still gets the offer.
  board.Attack(mine[1], strong).No().Resolve();
  board.Attack(mine[2], strong).Yes().Choose(rocks[0]).Resolve();
  // One Rock is left in the Deck, but the use is spent, so no question is expected and this
  // monster falls to the 1100.
  board.Attack(mine[3], strong).Resolve();
  EXPECT_TRUE(mine.Filter(&Card::IsOnField).Equal(mine[2]));
  EXPECT_TRUE(rocks[0].IsLocation(LOCATION_GRAVE));
}

}  // namespace
