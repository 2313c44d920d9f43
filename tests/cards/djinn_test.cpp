/*
 * Tests three cards in scripted duels: one that turns attackers face-down and saves Djinn Xyz
 * Monsters, one that doubles an attack, and one that serves a Ritual Summon. XyzWith sets up a
 * monster with a given number of materials, which decides whether a cost can be paid and whether
 * there is a choice of what to detach. RespondWhen holds an answer back until its condition is
 * true.
 */
#include "board.h"

namespace {

constexpr Passcode kGuard = 25341652, kDoubler = 26563200, kHelper = 30492798;
const Plain kDjinnXyz = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_DJINN}, .level = 4};

Card XyzWith(Board& board, Player player, Passcode code, int materials) {
  Card xyz = board.Place(player, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

TEST(Djinn, TheGuardTurnsAFaceupAttackerOfTheOpponentsFacedownOncePerTurn) {
  Board board;
  Card guard = XyzWith(board, me, kGuard, 2);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Neither the defender nor my own monster may be offered; Offering pins the choice to theirs
  // alone.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Activate(guard).ChooseAny().Offering({theirs}).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_EQ(guard.GetOverlayCount(), 1);
  // A new target and one remaining material leave the once-per-turn limit as the only reason to
  // refuse.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(guard));
}

TEST(Djinn, TheGuardLeavesATargetThatWasTurnedFacedownMeanwhile) {
  Board board;
  Card guard = XyzWith(board, me, kGuard, 1);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(guard)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsPosition(POS_FACEDOWN_DEFENSE));
}

TEST(Djinn, TheGuardSavesEachDjinnThatCanDetach) {
  Board board;
  Card guard = XyzWith(board, me, kGuard, 1);
  Card djinn = board.Place(me, LOCATION_MZONE, kDjinnXyz);
  board.Attach(djinn);
  Card bare = board.Place(me, LOCATION_MZONE, kDjinnXyz);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Attach(plain);
  // One Yes from me covers both rescues, each paid from that monster's own material: 1 + 1 becomes
  // 0. The bare one has nothing to detach and the plain one is no Djinn, so both are lost.
  board.Destroy(opponent, Group({guard, djinn, bare, plain})).By(me).Yes().Resolve();
  EXPECT_TRUE(guard.IsOnField() && djinn.IsOnField());
  EXPECT_EQ(guard.GetOverlayCount() + djinn.GetOverlayCount(), 0);
  EXPECT_FALSE(bare.IsOnField() || plain.IsOnField());
}

TEST(Djinn, TheGuardsSavingMayBeDeclined) {
  Board board;
  Card guard = XyzWith(board, me, kGuard, 1);
  board.Destroy(opponent, guard).By(me).No().Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

TEST(Djinn, TheDoublerDoublesAnAttackingDjinnXyzBeforeDamage) {
  struct Case {
    Plain attacker;
    bool direct, offered;
  };
  // Only the first case qualifies: the second attacker is no Djinn, the third no Xyz Monster, and
  // the last attacks directly.
  for (auto [attacker_data, direct, offered] :
       {Case{kDjinnXyz, false, true},
        {{.type = TYPE_EFFECT | TYPE_XYZ}, false, false},
        {{.type = TYPE_EFFECT, .setcodes = {SET_DJINN}}, false, false},
        {kDjinnXyz, true, false}}) {
    Board board;
    Card doubler = XyzWith(board, me, kDoubler, 1);
    Card attacker = board.Place(me, LOCATION_MZONE, attacker_data);
    Card target = direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    if (offered) {
      board.Attack(attacker, target)
          .RespondWhen([] { return Duel::IsDamageStep(); }, doubler)
          .Resolve();
      // The default attack of 1000 becomes 2000, and 2000 - 1500 = 500 comes off 8000.
      EXPECT_EQ(Duel::GetLP(opponent), 7500);
      EXPECT_EQ(attacker.GetAttack(), 2000);
      EXPECT_EQ(doubler.GetOverlayCount(), 0);
    } else {
      board.Attack(attacker, target).NeverOffering(doubler).Resolve();
    }
  }
}

// The attacker is read again as the link resolves: turned face-down and back, or taken, it is still
// the monster in the battle; banished and returned, it is a new card that gets nothing.
TEST(Djinn, TheDoublerDoublesOnlyAnAttackerStillInTheBattle) {
  struct Case {
    Disturbance way;
    int attack;
  };
  for (const Case& row : {Case{Disturbance::kTurnedAndBack, 2000}, Case{Disturbance::kTaken, 2000},
                          Case{Disturbance::kPutBack, 1000}}) {
    Board board;
    Card doubler = XyzWith(board, me, kDoubler, 1);
    Card attacker = board.Place(me, LOCATION_MZONE, kDjinnXyz);
    // The defense of 3000 is above even the doubled 2000, and a monster in defense position does
    // not destroy its attacker, so both survive and the attack can be read after the battle.
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
    board.Attack(attacker, target)
        .RespondWhen([] { return Duel::IsDamageStep(); }, doubler)
        .Meanwhile([attacker, row] { Undergo(attacker, row.way); })
        .Resolve();
    EXPECT_EQ(attacker.GetAttack(), row.attack) << static_cast<int>(row.way);
  }
}

TEST(Djinn, TheDoublerIsOncePerTurn) {
  Board board;
  Card doubler = XyzWith(board, me, kDoubler, 2);
  Card first = board.Place(me, LOCATION_MZONE, kDjinnXyz);
  Card second = board.Place(me, LOCATION_MZONE, kDjinnXyz);
  board.Attack(first, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .RespondWhen([] { return Duel::IsDamageStep(); }, doubler)
      .ChooseAny()
      .Resolve();
  // The doubler still has a material and the battle would suit it, so what keeps it from being
  // offered is its earlier use.
  board.Attack(second, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .NeverOffering(doubler)
      .Resolve();
  EXPECT_EQ(doubler.GetOverlayCount(), 1);
}

TEST(Djinn, TheHelperServesARitualFromTheGraveyardAndShieldsItFromTraps) {
  for (bool eliminated : {false, true}) {
    Board board;
    Card helper = board.Place(me, LOCATION_GRAVE, kHelper);
    Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 3});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
    // The spell is placed as bare data, so its ritual procedure is added here. It wants levels
    // adding up to exactly 3, which the helper meets alone.
    Ritual::AddProcEqual(spell);
    // With this effect on me the helper in the Graveyard no longer serves, and there is no other
    // material, so the spell cannot be activated.
    if (eliminated) board.Affect(me, CARD_SPIRIT_ELIMINATION);
    EXPECT_EQ(board.CanActivate(spell), !eliminated);
    if (eliminated) continue;
    board.Activate(spell).Choose({helper}).Resolve();
    ASSERT_TRUE(ritual.IsRitualSummoned());
    Card trap = board.PlaceQuick(opponent);
    Effect by_trap = trap.GetActivateEffect();
    EXPECT_TRUE(ritual.IsImmuneToEffect(by_trap));
    EXPECT_FALSE(ritual.IsImmuneToEffect(spell.GetActivateEffect()));
  }
}

}  // namespace
