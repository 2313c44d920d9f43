#include "board.h"

namespace {

constexpr Passcode kMiller = 1050186, kReviver = 2273734, kField = 10125011, kBooster = 13851202,
                   kExchange = 18205590, kStellar = 18326736, kRecycler = 26057276;

const Plain kTellar = {
    .type = TYPE_EFFECT, .setcodes = {SET_TELLARKNIGHT}, .attribute = ATTRIBUTE_LIGHT};

Plain XyzOf(Archetype archetype, int rank) {
  return {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {archetype}, .level = rank};
}

// The three summons share one count, for every copy of the card, and a card of the same name stays
// in the Deck.
TEST(Tellarknight, TheSummonTriggersShareOneCountAcrossSummonsAndCopies) {
  for (int way = 0; way < 3; ++way) {
    Board board;
    Card same = board.Place(me, LOCATION_DECK, kMiller);
    Card other = board.Place(me, LOCATION_DECK, kTellar);
    board.Place(me, LOCATION_DECK, Plain{});
    Card miller;
    if (way == 0) {
      miller = board.Place(me, LOCATION_HAND, kMiller);
      board.Summon(miller).Trigger(miller).Offering({other}).Resolve();
    } else if (way == 1) {
      miller = board.Place(me, LOCATION_MZONE, kMiller, {.position = POS_FACEDOWN_DEFENSE});
      board.Reposition(miller).Trigger(miller).Offering({other}).Resolve();
    } else {
      miller = board.Place(me, LOCATION_HAND, kMiller);
      board.SummonByEffect(miller).Trigger(miller).Offering({other}).Resolve();
    }
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE)) << way;
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
    board.Place(me, LOCATION_DECK, kTellar);
    Card second = board.Place(me, LOCATION_HAND, kMiller);
    board.SummonByEffect(second).NeverOffering(second).NeverOffering(miller).Resolve();
  }
  Board board;
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  Card other = board.Place(me, LOCATION_DECK, kTellar);
  board.Summon(miller).Decline(miller).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
}

// The booster may pick the opponent's Tellarknight: it gains 500 ATK and leaves in the End Phase.
// A target turned face-down gains nothing but still goes.
TEST(Tellarknight, TheBoosterStrengthensAndSendsAwayInTheEndPhase) {
  for (bool turned : {false, true}) {
    Board board;
    Card booster = board.Place(me, LOCATION_HAND, kBooster);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kTellar);
    board.Place(opponent, LOCATION_MZONE, Plain{});
    Card watcher = board.PlaceTargetWatcher(opponent);
    auto play = board.Summon(booster).Trigger(booster).Choose({theirs}).Respond(watcher);
    if (turned) {
      play.Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); }).Resolve();
    } else {
      play.Resolve();
      EXPECT_EQ(theirs.GetAttack(), 1500);
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    board.EndTurn().Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE)) << turned;
    EXPECT_TRUE(booster.IsLocation(LOCATION_MZONE));
  }
}

// The reviver brings back another Tellarknight in Defense Position; even when the revival fails,
// only Tellarknight monsters can attack for the rest of the turn.
TEST(Tellarknight, TheReviverRevivesInDefenseAndLocksOtherAttackers) {
  for (bool gone : {false, true}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    board.Place(me, LOCATION_GRAVE, kReviver);
    Card revived = board.Place(me, LOCATION_GRAVE, kTellar);
    Card plain = board.Place(me, LOCATION_MZONE, Plain{});
    Card watcher = board.PlaceTargetWatcher(opponent);
    auto play = board.Summon(reviver).Trigger(reviver).Respond(watcher);
    if (gone) {
      play.Meanwhile([&] { Duel::Remove(revived, POS_FACEUP, REASON_EFFECT); }).Resolve();
    } else {
      play.Resolve();
      EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(revived.IsPosition(POS_FACEUP_DEFENSE));
      EXPECT_TRUE(revived.IsControler(me));
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    EXPECT_FALSE(board.CanAttack(plain)) << gone;
    EXPECT_TRUE(board.CanAttack(reviver));
  }
}

TEST(Tellarknight, TheReviverNeedsAFreeZone) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 4);
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_GRAVE, kTellar);
  board.Summon(reviver).NeverOffering(reviver).Resolve();
}

TEST(Tellarknight, TheRecyclerTradesItselfForAnotherTellarknight) {
  Board board;
  Card recycler = board.Place(me, LOCATION_HAND, kRecycler);
  Card back = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_TELLARKNIGHT}});
  board.Place(me, LOCATION_GRAVE, kRecycler);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(recycler).Trigger(recycler).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(recycler.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(back, opponent));

  // Gone from the field before it resolves, it brings nothing back.
  Board gone;
  Card leaving = gone.Place(me, LOCATION_HAND, kRecycler);
  Card stays = gone.Place(me, LOCATION_GRAVE, kTellar);
  gone.Summon(leaving)
      .Trigger(leaving)
      .Meanwhile([&] { Duel::Remove(leaving, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_GRAVE));

  // While it cannot go to the Graveyard the trigger is not offered.
  Board locked;
  Card held = locked.Place(me, LOCATION_HAND, kRecycler);
  locked.Place(me, LOCATION_GRAVE, kTellar);
  locked.Affect(held, EFFECT_CANNOT_TO_GRAVE);
  locked.Summon(held).NeverOffering(held).Resolve();
}

// The lasting card summons a Constellar monster from the Graveyard as it is activated, and can be
// activated with no free zone; only one of its name is activated in a turn.
TEST(Tellarknight, TheFieldCardSummonsFromTheHandOrGraveyardOncePerTurn) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card field = board.Place(me, LOCATION_HAND, kField);
    board.Place(me, place, kTellar);
    Card constellar = board.Place(me, place, {.setcodes = {SET_CONSTELLAR}});
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.Place(me, LOCATION_DECK, kTellar);
    board.Activate(field, 0).Yes().Choose({constellar}).Resolve();
    EXPECT_TRUE(constellar.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField), 0));
  }

  Board full;
  full.Fill(me, LOCATION_MZONE, 5);
  Card other = full.Place(me, LOCATION_HAND, kField);
  Card waiting = full.Place(me, LOCATION_HAND, kTellar);
  full.Activate(other, 0).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(waiting.IsLocation(LOCATION_HAND));
}

// It puts a Tellarknight or Constellar Xyz monster of another Rank, lower or higher, on top of the
// target; never one of the same Rank, and a target with nothing to become is no target.
TEST(Tellarknight, TheFieldCardRaisesAnXyzMonsterToAnotherRank) {
  for (int rank : {3, 5}) {
    Board board;
    Card field = board.Place(me, LOCATION_SZONE, kField, {.position = POS_FACEUP});
    Card base = board.Place(me, LOCATION_MZONE, XyzOf(SET_TELLARKNIGHT, 4));
    board.Place(me, LOCATION_EXTRA, XyzOf(SET_CONSTELLAR, 4));
    board.Place(me, LOCATION_EXTRA, XyzOf(SET_NUMBER, rank));
    Card next = board.Place(me, LOCATION_EXTRA, XyzOf(SET_CONSTELLAR, rank));
    board.Activate(field, 1).Choose({base}).Offering({next}).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE)) << rank;
    EXPECT_TRUE(next.IsSummonType(SUMMON_TYPE_XYZ));
    EXPECT_TRUE(base.IsLocation(LOCATION_OVERLAY));
    EXPECT_FALSE(board.CanActivate(field, 1));
  }
  Board board;
  Card field = board.Place(me, LOCATION_SZONE, kField, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, XyzOf(SET_TELLARKNIGHT, 4));
  board.Place(me, LOCATION_EXTRA, XyzOf(SET_TELLARKNIGHT, 4));
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 5});
  EXPECT_FALSE(board.CanActivate(field, 1));
}

// The summoned monster comes from the Deck before the target is shuffled in, bears another name,
// and keeps its player to Tellarknight summons while it stays.
TEST(Tellarknight, TheExchangeSummonsAnotherNameAndLocksWhileTheMonsterStays) {
  Board board;
  Card exchange = board.Place(me, LOCATION_HAND, kExchange);
  Card target = board.Place(me, LOCATION_MZONE, kMiller);
  board.Place(me, LOCATION_DECK, kMiller);
  Card other = board.Place(me, LOCATION_DECK, kReviver);
  board.Activate(exchange).Choose({target}).Offering({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kTellar)));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, Plain{})));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kExchange)));
  // The lock stays with its player when the monster changes control.
  board.Do(opponent, [other](const Call& call) { Duel::GetControl(other, call.tp); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, Plain{})));
  board.Destroy(me, other).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

// What the two Spells summon is declared from their player's places: here the opponent's.
TEST(Tellarknight, TheSpellsDeclareTheirSummonsForTheirPlayer) {
  Board board({.turn_player = opponent});
  Card field = board.Place(opponent, LOCATION_HAND, kField);
  board.Activate(field, 0)
      .Inspect([] {
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent,
                                   LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
  Card exchange = board.Place(opponent, LOCATION_HAND, kExchange);
  Card target = board.Place(opponent, LOCATION_MZONE, kMiller);
  Card other = board.Place(opponent, LOCATION_DECK, kReviver);
  board.Activate(exchange)
      .Choose({target})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Tellarknight, TheExchangeNeedsAFreeZoneBesideItsTarget) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_MZONE, kTellar);
  board.Place(me, LOCATION_DECK, kMiller);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kExchange)));
}

TEST(Tellarknight, TheExchangeDoesNothingOnceTheTargetIsFaceDown) {
  Board board;
  Card exchange = board.Place(me, LOCATION_HAND, kExchange);
  Card target = board.Place(me, LOCATION_MZONE, kTellar);
  Card other = board.Place(me, LOCATION_DECK, kMiller);
  board.Activate(exchange)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

Card StellarWith(Board& board, int materials, Player player = me) {
  Card stellar = board.Place(player, LOCATION_MZONE, kStellar);
  for (int i = 0; i < materials; ++i) board.Attach(stellar);
  return stellar;
}

// Rank 5 and no Number; with six materials it still rises only once in a chain.
TEST(Tellarknight, TheStellarknightRisesOnTopOfItselfOncePerChain) {
  Board board;
  Card stellar = StellarWith(board, 6);
  board.Place(me, LOCATION_EXTRA, XyzOf(SET_NUMBER, 5));
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 6});
  Card next = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 5});
  board.Activate(stellar, 0).ChooseAny(3).Offering({next}).NeverOffering(stellar).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(stellar.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(next.GetOverlayCount(), 4);  // with the three materials that it kept

  // While another monster of its player's must be Xyz Material, it cannot rise alone: on activation
  // nor, once that rule came meanwhile, at resolution.
  for (bool meanwhile : {false, true}) {
    Board forced;
    Card alone = StellarWith(forced, 3);
    Card waiting = forced.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 5});
    Card must = forced.Place(me, LOCATION_MZONE, Plain{});
    auto impose = [&] {
      PlayerEffect(must, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
          .SetValue(REASON_XYZ)
          .Register();
    };
    if (!meanwhile) {
      impose();
      EXPECT_FALSE(forced.CanActivate(alone, 0));
      continue;
    }
    forced.Activate(alone, 0).ChooseAny(3).Meanwhile(impose).Resolve();
    EXPECT_TRUE(waiting.IsLocation(LOCATION_EXTRA) && alone.IsLocation(LOCATION_MZONE));
  }

  // Played by the opponent, the summon is declared from that player's Extra Deck.
  Board theirs({.turn_player = opponent});
  Card their_stellar = StellarWith(theirs, 3, opponent);
  theirs.Place(opponent, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 5});
  theirs.Activate(their_stellar, 0)
      .ChooseAny(3)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_EXTRA); })
      .Resolve();
}

TEST(Tellarknight, TheStellarknightSkipsTheOpponentsNextTurnForSevenMaterials) {
  Board board;
  Card short_one = StellarWith(board, 6);
  EXPECT_FALSE(board.CanActivate(short_one, 1));
  Card stellar = StellarWith(board, 7);
  Effect skipping = board.Affect(opponent, EFFECT_SKIP_TURN);
  EXPECT_FALSE(board.CanActivate(stellar, 1));
  skipping.Reset();
  board.Activate(stellar, 1).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 7);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnPlayer(), me);
  EXPECT_EQ(Duel::GetTurnCount(), 5);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnPlayer(), opponent);
}

TEST(Tellarknight, TheStellarknightGathersAStellarknightInEveryEndPhase) {
  Board board;
  Card stellar = StellarWith(board, 2);
  board.Place(me, LOCATION_EXTRA, XyzOf(SET_TELLARKNIGHT, 4));
  Group kin = board.Fill(me, LOCATION_EXTRA, 3, XyzOf(SET_STELLARKNIGHT, 4));
  board.EndTurn().Trigger(stellar).Choose({kin.GetFirst()}).Resolve();
  EXPECT_EQ(stellar.GetOverlayCount(), 3);
  board.EndTurn().Trigger(stellar).ChooseAny().Resolve();
  EXPECT_EQ(stellar.GetOverlayCount(), 4);
  EXPECT_TRUE(kin.IsExists([](Card c) { return c.IsLocation(LOCATION_OVERLAY); }));
  // Gone before the trigger resolves, it gathers nothing.
  board.EndTurn()
      .Trigger(stellar)
      .Meanwhile([&] { Duel::SendtoGrave(stellar, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), 2);

  // Nor once it has left the field and come back, a new card by then.
  Board back;
  Card returned = StellarWith(back, 2);
  back.Fill(me, LOCATION_EXTRA, 2, XyzOf(SET_STELLARKNIGHT, 4));
  back.EndTurn()
      .Trigger(returned)
      .Meanwhile([&] {
        Duel::SendtoGrave(returned, REASON_EFFECT);
        Duel::SpecialSummon(returned, me, {.ignore_revive_limit = true});
      })
      .Resolve();
  ASSERT_TRUE(returned.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(returned.GetOverlayCount(), 0);
}

}  // namespace
