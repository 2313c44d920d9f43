#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSpell = 21984400, kBeast = 27354732, kKeeper = 28570310;

const Plain kMythicalPendulum = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM,
                                 .setcodes = {SET_MYTHICAL_BEAST},
                                 .race = RACE_SPELLCASTER};
const Plain kPendulum = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM};
const Lying kFaceup = {.position = POS_FACEUP};

// A counter holder of the player's, of no set code, that can carry the Spell Counters it is given.
static Card Holder(Board& board, int counters) {
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  keeper.AddCounter(COUNTER_SPELL, counters);
  return keeper;
}

// A Spell Card's activation that resolves adds counters to a monster in the Monster Zone, 2 or 1;
// an effect of a Spell already face-up adds none, nor does any activation in the Pendulum Zone.
TEST(MythicalBeast, SpellCardActivationsAddCounters) {
  for (auto [code, added] : {std::pair(kBeast, 2), {kKeeper, 1}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card scale = board.Place(me, LOCATION_PZONE, code, {.sequence = 0});
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
    board.Do(me, [](const Call&) {}).Respond(spell).Resolve();
    EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), added) << code;
    EXPECT_EQ(scale.GetCounter(COUNTER_SPELL), 0);
    board
        .Do(
            me, [](const Call&) {}, TYPE_SPELL)
        .Resolve();
    EXPECT_EQ(monster.GetCounter(COUNTER_SPELL), added) << "a Spell effect that is no card's";
  }
}

TEST(MythicalBeast, TheSpellModesShareOneUseAndPayFromAnyCard) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kMythicalPendulum);
  board.Place(me, LOCATION_MZONE, kMythicalPendulum);
  Card holder = Holder(board, 5);
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  Card second = board.Place(me, LOCATION_SZONE, kSpell);
  board.Activate(spell, 0).Choose({beast}).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_HAND));
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 3 + 1) << "and 1 more as the Spell resolved";
  EXPECT_FALSE(board.CanActivate(second, 0));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second, 0));
}

TEST(MythicalBeast, TheSpellReturnsOnlyFromTheMonsterZone) {
  Board board;
  Holder(board, 2);
  board.Place(me, LOCATION_PZONE, kMythicalPendulum, {.sequence = 0});
  board.Place(me, LOCATION_MZONE, kPendulum);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kSpell), 0));
}

// For 4 it calls a face-up Mythical Beast Pendulum and may place 2 counters; for 6 any face-up
// Pendulum; never a face-down one.
TEST(MythicalBeast, TheSpellCallsFaceupPendulumsFromTheExtraDeck) {
  {
    Board board;
    Holder(board, 4);
    Card called = board.Place(me, LOCATION_EXTRA, kBeast, kFaceup);
    board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
    board.Activate(board.Place(me, LOCATION_SZONE, kSpell), 1).Yes().Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(called.GetCounter(COUNTER_SPELL), 2);
  }
  {
    // One that cannot hold Spell Counters is summoned without the question.
    Board board;
    Holder(board, 4);
    Card called = board.Place(me, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
    board.Activate(board.Place(me, LOCATION_SZONE, kSpell), 1).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Holder(board, 6);
    board.Place(me, LOCATION_EXTRA, kBeast);  // face-down
    Card any = board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
    Card spell = board.Place(me, LOCATION_SZONE, kSpell);
    EXPECT_FALSE(board.CanActivate(spell, 1));
    board.Activate(spell, 2).Resolve();
    EXPECT_TRUE(any.IsLocation(LOCATION_MZONE));
  }
}

// Alone in the Pendulum Zones it destroys itself to call another Mythical Beast Pendulum, never a
// copy of itself; beside another scale it is not offered.
TEST(MythicalBeast, TheBeastsScaleCallsAnotherMythicalBeast) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kBeast, {.sequence = 0});
  board.Place(me, LOCATION_EXTRA, kBeast, kFaceup);
  EXPECT_FALSE(board.CanActivate(scale));
  Card called = board.Place(me, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
  board.Place(me, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
  Card other = board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 1});
  EXPECT_FALSE(board.CanActivate(scale));
  board.SendToGrave(me, other).Resolve();
  board.Activate(scale).Choose({called}).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsControler(me));
  // With the Extra Monster Zone free again, a second copy alone in the zones is not offered.
  board.SendToHand(me, called).Resolve();
  Card second = board.Place(me, LOCATION_PZONE, kBeast, {.sequence = 0});
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn by name";
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(MythicalBeast, TheBeastsScaleCallsNothingOnceItHasLeft) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kBeast, {.sequence = 0});
  Card called = board.Place(me, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
  board.Activate(scale).Meanwhile([scale] { Duel::SendtoHand(scale, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_EXTRA));
}

// Two counters from any of the player's cards negate an opponent's monster effect, in the Damage
// Step too; a Spell or Trap is not answered.
TEST(MythicalBeast, TheBeastNegatesTheOpponentsMonsterEffects) {
  Board board({.turn_player = opponent});
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card holder = board.Place(me, LOCATION_MZONE, kBeast);
  holder.AddCounter(COUNTER_SPELL, 2);
  Card trap = board.PlaceQuick(opponent);
  board.Do(opponent, [](const Call&) {})
      .Respond(trap)
      .NeverOffering(beast)
      .NeverOffering(holder)
      .Resolve();
  Card quick =
      board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500), EFFECT_FLAG_DAMAGE_STEP);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker, beast)
      .RespondWhen([] { return Duel::IsDamageStep(); }, quick)
      .Respond(beast)
      .Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1400) << "the battle damage, and no Life Points gained";
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 0);
  holder.AddCounter(COUNTER_SPELL, 2);
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.ToMainPhase2().Respond(again).NeverOffering(beast).Resolve();
}

TEST(MythicalBeast, TheKeepersScaleDestroysItselfWithASpellTrap) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kKeeper, {.sequence = 0});
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Activate(scale).Choose({set}).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && set.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card second = board.Place(me, LOCATION_PZONE, kKeeper, {.sequence = 0});
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn by name";
}

// Once either the scale or its target has left, neither is destroyed.
TEST(MythicalBeast, TheKeepersScaleDestroysNothingOnceEitherHasGone) {
  for (bool scale_leaves : {false, true}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, kKeeper, {.sequence = 0});
    Card set =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Card leaving = scale_leaves ? scale : set;
    board.Activate(scale)
        .Choose({set})
        .Meanwhile([leaving] { Duel::SendtoHand(leaving, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(scale_leaves ? set.IsLocation(LOCATION_SZONE) : scale.IsLocation(LOCATION_PZONE));
  }
}

// Answering a summon that includes an opponent's monster, it returns only the monsters the
// opponent summoned.
TEST(MythicalBeast, TheKeeperComesFromTheHandToReturnTheOpponentsSummons) {
  Board board({.turn_player = opponent});
  Card keeper = board.Place(me, LOCATION_HAND, kKeeper);
  Card holder = Holder(board, 3);
  Card theirs = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Summon(theirs).Trigger(keeper).Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_EQ(holder.GetCounter(COUNTER_SPELL), 0);

  Card mine = board.Place(me, LOCATION_HAND, Plain{});
  board.SummonByEffect(mine).NeverOffering(keeper).Resolve();

  // A second copy is not offered in the same turn, counters or not.
  Card second = board.Place(me, LOCATION_HAND, kKeeper);
  holder.AddCounter(COUNTER_SPELL, 3);
  board.SummonByEffect(theirs).NeverOffering(second).Resolve();
}

// An earlier link's cost banishes one of the summoned monsters and Special Summons it back before
// the Keeper's link is made: that one is a new card, not one of those summoned, and stays on the
// field.
TEST(MythicalBeast, TheKeeperReturnsNoSummonThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card keeper = board.Place(me, LOCATION_HAND, kKeeper);
  Holder(board, 3);
  Card moved = board.Place(opponent, LOCATION_HAND, Plain{});
  Card stayed = board.Place(opponent, LOCATION_HAND, Plain{});
  BanishesAndSummonsBackOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, moved);
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummonStep(moved, call.tp);
            Duel::SpecialSummonStep(stayed, call.tp);
            Duel::SpecialSummonComplete();
          })
      .Trigger(keeper)
      .Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(moved.IsOnField());
  EXPECT_TRUE(stayed.IsLocation(LOCATION_HAND));
}

// The Spell's and the Beast's summons from the Extra Deck are declared for no player: here the
// cards are the opponent's.
TEST(MythicalBeast, TheSummonsFromTheExtraDeckAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    board.Place(opponent, LOCATION_MZONE, kKeeper).AddCounter(COUNTER_SPELL, 4);
    board.Place(opponent, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
    board.Activate(board.Place(opponent, LOCATION_SZONE, kSpell), 1)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card scale = board.Place(opponent, LOCATION_PZONE, kBeast, {.sequence = 0});
    board.Place(opponent, LOCATION_EXTRA, kMythicalPendulum, kFaceup);
    board.Activate(scale)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
}

}  // namespace
