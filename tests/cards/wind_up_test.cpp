#include "board.h"

namespace {

constexpr Passcode kLink = 1735088, kBigBooster = 12076263, kSmallBooster = 12299841,
                   kRobber = 16923472, kDoubler = 24920410, kShifter = 25484449,
                   kBouncer = 25716180, kSwapTrap = 29999161;

const Plain kWindUp = {.setcodes = {SET_WIND_UP}, .level = 3};

// Each booster is used once while it stays face-up: not again the next turn, though another copy
// has its own use. The boost ends at the end of the turn, or at once when its effects are negated.
TEST(WindUp, TheBoostersBoostOnceWhileFaceup) {
  struct Row {
    Passcode code;
    int attack, levels;
  };
  for (Row row : {Row{kBigBooster, 600, 2}, Row{kSmallBooster, 400, 1}}) {
    Board board;
    Card booster = board.Place(me, LOCATION_MZONE, row.code);
    Card copy = board.Place(me, LOCATION_MZONE, row.code);
    int attack = booster.GetAttack(), level = booster.GetLevel();
    board.Activate(booster).Resolve();
    EXPECT_EQ(booster.GetAttack(), attack + row.attack) << row.code;
    EXPECT_EQ(booster.GetLevel(), level + row.levels);
    EXPECT_TRUE(board.CanActivate(copy));
    board.EndTurn().Resolve();
    EXPECT_EQ(booster.GetAttack(), attack);
    board.EndTurn().Resolve();
    EXPECT_FALSE(board.CanActivate(booster));
    board.Activate(copy).Resolve();
    board
        .Do(opponent,
            [&](const Call& call) { copy.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END); })
        .Resolve();
    EXPECT_EQ(copy.GetAttack(), attack);
    EXPECT_EQ(copy.GetLevel(), level);
  }
}

// It Tributes another Wind-Up, not one of its name, and sends a random card of the opponent's hand
// to the Graveyard; with their hand empty it is not offered.
TEST(WindUp, TheRobberTributesForARandomHandCard) {
  Board board;
  Card robber = board.Place(me, LOCATION_MZONE, kRobber);
  board.Place(me, LOCATION_MZONE, kRobber);
  board.Place(opponent, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(robber));
  Card tribute = board.Place(me, LOCATION_MZONE, kWindUp);
  board.Place(me, LOCATION_MZONE, kWindUp, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(robber).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);

  Board empty;
  Card other = empty.Place(me, LOCATION_MZONE, kRobber);
  empty.Place(me, LOCATION_MZONE, kWindUp);
  EXPECT_FALSE(empty.CanActivate(other));
}

// It returns a face-down monster of the opponent's, declaring it, once while face-up.
TEST(WindUp, TheBouncerReturnsAFacedownMonsterOnce) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(bouncer)
      .Choose({hidden})
      .Inspect([&] { ExpectDeclared(0, CATEGORY_TOHAND, hidden, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_HAND));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(bouncer));
}

// It answers each Normal or Special Summon of a face-up Wind-Up of mine, with no limit, declaring
// its own summon; not a Summon of the opponent's. On the field it moves its Level up or down for
// the turn.
TEST(WindUp, TheShifterFollowsWindUpSummonsAndShiftsItsLevel) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kShifter);
  board.Summon(board.Place(me, LOCATION_HAND, kWindUp))
      .Trigger(first)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, first, PLAYER_0); })
      .Resolve();
  Card second = board.Place(me, LOCATION_HAND, kShifter);
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.Activate(first).Option(1).Resolve();
  EXPECT_EQ(first.GetLevel(), 2);
  EXPECT_FALSE(board.CanActivate(first));
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Plain{})).NeverOffering(second).Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kWindUp))
      .NeverOffering(second)
      .Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kWindUp)).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  board.Activate(second).Option(0).Resolve();
  EXPECT_EQ(second.GetLevel(), 4);
  board.EndTurn().Resolve();
  EXPECT_EQ(first.GetLevel(), 3);

  // Turned face-down before it resolves, its Level stays.
  Board hidden;
  Card shifter = hidden.Place(me, LOCATION_MZONE, kShifter);
  hidden.Activate(shifter)
      .Option(0)
      .Meanwhile([&] { Duel::ChangePosition(shifter, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(shifter, POS_FACEUP_ATTACK);
  EXPECT_EQ(shifter.GetLevel(), 3);
}

// Link Summoned it searches; it banishes a Wind-Up face-down for a copy from the Deck; destroyed
// it becomes material of a Wind-Up Xyz Monster.
TEST(WindUp, TheLinkSearchesSwapsAndAttaches) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, kWindUp);
  Card searched = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_WIND_UP}});
  board.SpecialSummon(link)
      .Choose(materials)
      .Trigger(link)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_DECK, kWindUp);
  board.SpecialSummon(second)
      .Choose(board.Fill(me, LOCATION_MZONE, 2, kWindUp))
      .NeverOffering(second)
      .Resolve();
  board.SendToGrave(me, second).Resolve();

  Card banished = board.Place(me, LOCATION_MZONE, kBouncer);
  Card copy = board.Place(me, LOCATION_DECK, kBouncer);
  board.Activate(link, 1).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && banished.IsFacedown());
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));

  Card xyz =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_WIND_UP}});
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, link, after).Trigger(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
}

TEST(WindUp, TheLinkAttachesOnlyWhenDestroyed) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_WIND_UP}});
  board.SendToGrave(me, link).NeverOffering(link).Resolve();
}

// Doubled until it leaves, and back to the hand in the End Phase; not after damage calculation.
TEST(WindUp, TheDoublerDoublesAndReturnsInTheEndPhase) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card monster = board.Place(me, LOCATION_MZONE, kWindUp);
  board.Place(me, LOCATION_MZONE, kWindUp);
  board.Activate(doubler).Choose({monster}).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000);
  EXPECT_EQ(monster.GetDefense(), 2000);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDoubler)));
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));

  Board hidden;
  Card spell = hidden.Place(me, LOCATION_HAND, kDoubler);
  Card flipped = hidden.Place(me, LOCATION_MZONE, kWindUp);
  hidden.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(flipped, POS_FACEUP_ATTACK);
  EXPECT_EQ(flipped.GetAttack(), 1000);

  // In the Damage Step, before damage calculation, the doubled ATK wins the battle.
  Board late;
  Card quick = late.Place(me, LOCATION_SZONE, kDoubler);
  Card attacker = late.Place(me, LOCATION_MZONE, kWindUp);
  Card defender = late.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 1500},
                             {.position = POS_FACEUP_DEFENSE});
  late.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, quick)
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// The returned monster's Level, now in the hand, picks the Wind-Up that comes out: it may be the
// same card.
TEST(WindUp, TheSwapTrapTradesForAWindUpOfTheSameLevel) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSwapTrap);
  Card returned = board.Place(me, LOCATION_MZONE, kWindUp);
  Card same = board.Place(me, LOCATION_HAND, kWindUp);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_WIND_UP}, .level = 4});
  board.Activate(trap).Choose({returned}).Offering({returned, same}).Choose({same}).Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(same.IsLocation(LOCATION_MZONE));

  Board hidden;
  Card set = hidden.Place(me, LOCATION_SZONE, kSwapTrap);
  Card flipped = hidden.Place(me, LOCATION_MZONE, kWindUp);
  hidden.Place(me, LOCATION_HAND, kWindUp);
  hidden.Activate(set)
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(flipped.IsLocation(LOCATION_MZONE));

  Board high;
  Card other = high.Place(me, LOCATION_SZONE, kSwapTrap);
  high.Place(me, LOCATION_MZONE, {.setcodes = {SET_WIND_UP}, .level = 5});
  EXPECT_FALSE(high.CanActivate(other));
}

// The Link's replacement from the Deck is chosen at resolution and declared for no player: here
// its user is the opponent.
TEST(WindUp, TheLinksReplacementIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card link = board.Place(opponent, LOCATION_MZONE, kLink);
  board.Place(opponent, LOCATION_MZONE, kBouncer);
  Card copy = board.Place(opponent, LOCATION_DECK, kBouncer);
  board.Activate(link, 1)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
}

}  // namespace
