/*
 * Plays cards that give, deal or level life points and compares the totals with sums worked out
 * from a start of 8000. Meanwhile changes the duel between activation and resolution, which shows
 * whether an amount or player is fixed early or read again late, and Inspect reads what was
 * declared on the chain.
 */
#include "board.h"

namespace {

TEST(LifePointSpells, TheGainGoesToTheLinksPlayer) {
  Board board;
  // The link's target player is switched before resolution, and the 600 points follow it: the
  // opponent ends at 8600 and the activating player gains nothing.
  board.Activate(board.Place(me, LOCATION_HAND, 11868825))
      .Meanwhile([] { Duel::ChangeTargetPlayer(1, opponent); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8600);
}

TEST(LifePointSpells, AWideGapEitherWayIsLevelled) {
  for (Player leader : {me, opponent}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 17178486);
    Duel::SetLP(leader, 9000);
    // The gap is 9000 - 1001 = 7999, one point short. Lowering the other side to 1000 makes it
    // exactly 8000, which is enough.
    Duel::SetLP(leader.Opponent(), 1001);
    EXPECT_FALSE(board.CanActivate(trap));
    Duel::SetLP(leader.Opponent(), 1000);
    board.Activate(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 3000);
    EXPECT_EQ(Duel::GetLP(opponent), 3000);
  }
}

TEST(LifePointSpells, DamagePerCardIsCountedAgainAtResolution) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 18252559);
  EXPECT_FALSE(board.CanActivate(trap));
  Group cards = board.Fill(opponent, LOCATION_MZONE, 4);
  // Four cards at 300 each declare 1200. One is destroyed before resolution, so 3 x 300 = 900 is
  // dealt and 7100 remains.
  board.Activate(trap)
      .Inspect([] { EXPECT_EQ(Duel::GetOperationInfo(0, CATEGORY_DAMAGE).value().param, 1200); })
      .Meanwhile([&] { Duel::Destroy(cards[0], REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7100);
}

TEST(LifePointSpells, OnlyTheOpponentsDestructionOnTheFieldIsPunished) {
  Board board;
  // None of the first three cases may cost life points: destroyed by its own player, destroyed in
  // the hand, and sent from the field without destruction. The last one meets every condition and
  // costs 1000.
  board.Destroy(me, board.Place(me, LOCATION_SZONE, 18252559)).Resolve();
  board.Destroy(opponent, board.Place(me, LOCATION_HAND, 18252559)).Resolve();
  Card sent = board.Place(me, LOCATION_SZONE, 18252559);
  board.SendToGrave(opponent, sent).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Destroy(opponent, board.Place(me, LOCATION_SZONE, 18252559)).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(LifePointSpells, HalfTheOriginalAttackIsDealtInPlaceOfAttacking) {
  for (bool attacked : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 1036974);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card harmless = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The boost makes the current ATK 2700, but the damage is half of the original 2000, so 1000
    // and not 1350.
    board.Affect(theirs, EFFECT_UPDATE_ATTACK, 700);
    if (attacked) {
      // The target is still there in Main Phase 2, so the earlier attack is what rules the spell
      // out. The 0 ATK monster is attacked so that the valid target stays untouched.
      board.Attack(mine, harmless).Resolve();
      board.ToMainPhase2().Resolve();
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    board.Activate(spell).Offering({theirs}).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 7000);
    EXPECT_FALSE(board.CanAttack(mine));
  }
}

TEST(LifePointSpells, NoDamageFromATargetTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 1036974);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(LifePointSpells, OnlyAFaceupMonsterThatIsDestroyedGivesItsCurrentAttack) {
  struct Case {
    Position position;
    bool shielded;
    int gain;
  };
  for (auto [position, shielded, gain] : {Case{POS_FACEUP_ATTACK, false, 1300},
                                          {POS_FACEDOWN_DEFENSE, false, 0},
                                          {POS_FACEUP_ATTACK, true, 0}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, Plain{}, {.position = position});
    step::Give(monster, monster, EFFECT_UPDATE_ATTACK, 300);
    // The shielded monster still has 1300 declared, since it is face-up, but it survives the
    // effect and so nothing is gained.
    if (shielded) board.Affect(monster, EFFECT_INDESTRUCTABLE_EFFECT, 1);
    Card other = board.Place(me, LOCATION_MZONE);
    // The opponent's monster is a decoy: only my own two may be offered.
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(board.Place(me, LOCATION_HAND, 18739764))
        .Offering({monster, other})
        .Choose(monster)
        .Inspect([&] {
          // The gain is declared for you, at the ATK it has now, only for a face-up monster.
          std::optional<OperationInfo> declared = Duel::GetOperationInfo(1, CATEGORY_RECOVER);
          ASSERT_EQ(declared.has_value(), (position & POS_FACEUP) != 0);
          if (!declared) return;
          EXPECT_EQ(declared->player, me);
          EXPECT_EQ(declared->param, 1300);
        })
        .Resolve();
    EXPECT_EQ(monster.IsOnField(), shielded);
    EXPECT_EQ(Duel::GetLP(me), 8000 + gain);
  }
}

}  // namespace
