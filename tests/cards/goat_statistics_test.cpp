/*
 * Plays cards that change the attack or defense of a single monster, be it a chosen target, the
 * attacker or the attacked one, in Goat mode. Checks follow on its numbers, on how long the change
 * lasts and on the life points, which start at 8000. A target watcher gains its player 100 points
 * when it answers a card that targets, so one total can show both the battle damage and that a
 * target was taken. RespondWhen and the two phase predicates place a card before or during damage
 * calculation.
 */
#include "attacker_target.h"
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};

bool BeforeCalculation() { return Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated(); }
bool InCalculation() { return Duel::IsPhase(PHASE_DAMAGE_CAL); }

TEST(GoatStatistics, AChangeLastsUntilTheEndOfTheTurn) {
  struct Case {
    Passcode code;
    int attack, defense;
  };
  // The monster stands at 1000 attack and 1300 defense, 300 of it from a separate effect. A
  // defense of 800 is thus a loss of 500, and 1600 with 1900 a gain of 600 in both.
  const Case cases[] = {{504700002, 1000, 800},  {504700023, 1000, 2000}, {504700027, 1500, 1300},
                        {504700028, 1000, 0},    {504700072, 1000, 1800}, {504700090, 1600, 1900},
                        {504700112, 1200, 1300}, {504700114, 1700, 1300}};
  for (auto [code, attack, defense] : cases) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Affect(monster, EFFECT_UPDATE_DEFENSE, 300);
    // Face-down, so it must be missing from the targets offered below.
    board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Fill(opponent, LOCATION_HAND, 3);
    board.Fill(me, LOCATION_GRAVE, 2);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(opponent, LOCATION_GRAVE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    // 504700090 offers my own monster alone, while the other cards offer the opponent's as well.
    Play play = board.Activate(board.Place(me, LOCATION_SZONE, code));
    (code == 504700090 ? play.Offering({monster}) : play.Offering({monster, theirs}))
        .Choose(monster)
        .Respond(watcher)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the target was taken";
    EXPECT_EQ(monster.GetAttack(), attack);
    EXPECT_EQ(monster.GetDefense(), defense);
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), 1000);
    // The separate 300 outlasts the turn, so defense goes back to 1300 and not to 1000.
    EXPECT_EQ(monster.GetDefense(), 1300);
  }
}

TEST(GoatStatistics, OnlyTheLossOfDefenseCanTargetAMonsterWithoutAny) {
  Board board(kGoat);
  // A Link Monster has no defense. It is face-up and the sole monster on the field, so whether
  // each card can be activated depends on accepting it.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  for (Passcode code : {504700002, 504700023, 504700028, 504700072}) {
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, code)), code == 504700002) << code;
  }
}

TEST(GoatStatistics, ATargetTurnedFaceDownGetsNothing) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_SZONE, 504700072))
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Asks for the effect itself, since the monster must carry no change at all, not merely show an
  // unchanged number.
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_UPDATE_DEFENSE));
}

TEST(GoatStatistics, AChangeIsAllowedUntilDamageHasBeenCalculated) {
  for (auto moment : {BeforeCalculation, InCalculation}) {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card trap = board.Place(me, LOCATION_SZONE, 504700027);
    Card late = board.Place(me, LOCATION_SZONE, 504700114);
    // The second trap is tried after damage calculation, where it must be refused; the watcher is
    // there to ask at that moment.
    Watcher(monster, EVENT_BATTLED)
        .SetOperation([late] { EXPECT_FALSE(late.GetActivateEffect().IsActivatable(me)); })
        .Register();
    board.Attack(monster).RespondWhen(moment, trap).Resolve();
    // The attack raised to 1500 hits directly: 8000 less 1500.
    EXPECT_EQ(Duel::GetLP(opponent), 6500);
  }
}

TEST(GoatStatistics, TheAttackerOfEitherPlayerIsWeakenedForTheTurn) {
  for (Player owner : BOTH_PLAYERS) {
    Board board(kGoat);
    Card attacker = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE);
    Card trap = board.Place(owner, LOCATION_SZONE, 504700094);
    // Belongs to the opponent of the trap's owner. The attacker, cut from 1000 to 300, hits
    // directly and leaves 7700; when the trap is mine, the watcher's 100 go to the damaged player
    // and make it 7800.
    Card watcher = board.PlaceTargetWatcher(owner.Opponent());
    // Before an attack is declared there is no attacker to weaken.
    EXPECT_FALSE(board.CanActivate(trap));
    board.Attack(attacker).RespondWhen(InCalculation, trap).Respond(watcher).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), owner == me ? 7800 : 7700);
    EXPECT_EQ(attacker.GetAttack(), 300);
  }
}

// The weakening's target test accepts the attacker alone, and only while it is still in the battle.
TEST(GoatStatistics, TheAttackerIsAValidTargetOnlyWhileInTheBattle) {
  for (const AttackerTargetCase& c : kAttackerWhileInTheBattle) {
    Board board(kGoat);
    Card attacker = board.Place(me, LOCATION_MZONE);
    Card other = board.Place(me, LOCATION_MZONE);
    Card trap = board.Place(opponent, LOCATION_SZONE, 504700094);
    // The play is handed over before it resolves, together with a monster that takes no part in
    // the attack and so must not be a valid target.
    ExpectValidTarget(board.Attack(attacker).Respond(trap), c, attacker, other);
  }
}

TEST(GoatStatistics, AttackIsLentToTheAttackedMonsterForOneCalculation) {
  Board board(kGoat);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card attacked = board.Place(opponent, LOCATION_MZONE);
  Card lender = board.Place(opponent, LOCATION_MZONE, {.attack = 800});
  Card trap = board.Place(opponent, LOCATION_SZONE, 504700127);
  Card watcher = board.PlaceTargetWatcher(me);
  board.Attack(attacker, attacked)
      .Respond(trap)
      .Offering({lender})
      .Inspect([] { EXPECT_TRUE(BeforeCalculation()); })
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7800) << "the lender was targeted, and 300 damage taken";
  EXPECT_EQ(attacked.GetAttack(), 1000);
  EXPECT_EQ(lender.GetAttack(), 800);
}

TEST(GoatStatistics, ALenderTurnedFaceDownLendsNothing) {
  Board board(kGoat);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card attacked = board.Place(opponent, LOCATION_MZONE);
  Card lender = board.Place(opponent, LOCATION_MZONE, {.attack = 800});
  Card trap = board.Place(opponent, LOCATION_SZONE, 504700127);
  board.Attack(attacker, attacked)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(lender, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Without the loan 1000 meets 1500 and the attacked monster is lost. With it, 1800 would have
  // destroyed the attacker instead.
  EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsOnField());
}

TEST(GoatStatistics, AttackIsNotLentInYourOwnAttackOrADirectOne) {
  Board board(kGoat);
  Group mine = board.Fill(me, LOCATION_MZONE, 2, {.attack = 1500});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Affect(mine[1], EFFECT_DIRECT_ATTACK);
  // My second monster could lend, but the attacked monster is not mine. In the direct attack the
  // opponent still has a monster that could lend, but none is being attacked.
  board.Attack(mine[0], theirs[0])
      .NeverOffering(board.Place(me, LOCATION_SZONE, 504700127))
      .Resolve();
  board.Attack(mine[1]).NeverOffering(board.Place(opponent, LOCATION_SZONE, 504700127)).Resolve();
}

}  // namespace
