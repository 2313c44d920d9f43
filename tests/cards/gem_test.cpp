/*
 * Plays real Gem cards through short duels and checks where the cards end up, what life points
 * remain and what the game offers. Each test builds its own Board, places scripted cards by
 * passcode and made-up ones as Plain descriptions, then chains the expected steps (activation,
 * triggers, choices) onto one action and ends with Resolve, after which the assertions read the
 * cards. Meanwhile slips a change in between activation and resolution, so conditions that are
 * asked a second time can be tested. Refusals are tested by leaving a single reason for them: the
 * rest of the board is kept legal, so that a pass cannot come from a missing target.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// These are the cards whose scripts are under test; Place takes one of them or a Plain, which
// stands for a card described by its properties alone.
constexpr Passcode kSearcher = 27004302, kReviver = 19163116, kWall = 19019586;
constexpr Passcode kBouncer = 13108445, kPartner = 27126980;
constexpr Passcode kFusionSpell = 1264319, kExchanger = 19355597, kLink = 24484270;
constexpr Passcode kOptions = 24220368, kMass = 25342956;

// An Effect Monster on purpose: it counts as a Gem-Knight for searches, costs and materials, yet
// never as a Normal Monster, so the wall tests can put it in the hand as a card that must not pay.
// Cards of this set also pass where a plain Gem is asked for, but SET_GEM alone does not make a
// Gem-Knight.
const Plain kKnight = {.type = TYPE_EFFECT, .setcodes = {SET_GEM_KNIGHT}};

TEST(Gem, TheNormalSummonSearchesOnlyAGemKnightMonster) {
  struct Row {
    Plain card;
    bool found;
  };
  // Each failing row breaks one half of the filter: the Spell has the right set but is no monster,
  // and the last is a monster of the wider Gem set without being a Gem-Knight.
  for (auto [card, found] :
       {Row{kKnight, true}, Row{{.type = TYPE_SPELL, .setcodes = {SET_GEM_KNIGHT}}, false},
        Row{{.type = TYPE_EFFECT, .setcodes = {SET_GEM}}, false}}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card wanted = board.Place(me, LOCATION_DECK, card);
    if (!found) {
      // With no legal card in the Deck the trigger must not even be offered, which is stricter
      // than being offered and finding nothing.
      board.Summon(searcher).NeverOffering(searcher).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
      continue;
    }
    board.Summon(searcher).Trigger(searcher).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(wanted, opponent));
  }
}

TEST(Gem, TheSearchIsOptionalAndFollowsOnlyANormalSummon) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kKnight);
  // Declining leaves the wanted card in the Deck, so the second searcher below still has a target
  // and its silence can come only from how it was summoned.
  board.Summon(first).Decline(first).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(Gem, TheOpponentsSearcherTakesFromTheOpponentsDeck) {
  // The opponent has to be the turn player to make a Normal Summon.
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  // One matching card lies in each Deck, so a search that looked from the wrong player's side
  // would move this one.
  Card mine = board.Place(me, LOCATION_DECK, kKnight);
  Card theirs = board.Place(opponent, LOCATION_DECK, kKnight);
  board.Summon(searcher).Trigger(searcher).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
}

// Discards the card through an effect, with both reasons set, then expects the card's own trigger
// and resolves it. Callers must have a legal target in the Graveyard first, since the trigger is
// expected without condition. The lambda keeps its own copy of the Card handle.
static void Discard(Board& board, Card card) {
  board.Do(me, [card](const Call&) { Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD); })
      .Trigger(card)
      .Resolve();
}

TEST(Gem, FromTheHandTheReviverBringsBackALowLevelNormalMonster) {
  struct Row {
    Plain monster;
    bool revived;
  };
  // Levels 4 and 5 sit on either side of the limit; the third row keeps the default level and
  // fails for not being a Normal Monster.
  for (auto [monster, revived] :
       {Row{{.level = 4}, true}, Row{{.level = 5}, false}, Row{{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card target = board.Place(me, LOCATION_GRAVE, monster);
    if (!revived) {
      board.SendToGrave(me, reviver).NeverOffering(reviver).Resolve();
      continue;
    }
    Discard(board, reviver);
    // The controller is checked as well as the zone, because the monster has to arrive on the side
    // of the reviver's player.
    EXPECT_TRUE(target.IsLocation(LOCATION_MZONE) && target.IsControler(me));
  }
}

TEST(Gem, TheReviverAnswersNothingButTheHand) {
  for (Location from : {LOCATION_MZONE, LOCATION_DECK}) {
    Board board;
    Card reviver = board.Place(me, from, kReviver);
    // A monster that could be revived is waiting, so the reviver stays silent because of where it
    // came from and not for lack of a target.
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.SendToGrave(me, reviver).NeverOffering(reviver).Resolve();
    EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE));
  }
}

// Its trigger waits for the end of the effect that sent it from the hand.
TEST(Gem, TheReviverAnswersOnceTheEffectThatSentItHasEnded) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card target = board.Place(me, LOCATION_GRAVE, Plain{});
  Card after = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.SendToGraveAmidEffect(me, reviver, after).Trigger(reviver).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheRevivalStopsWithoutAZoneOrWithoutItsTarget) {
  for (bool zone_taken : {true, false}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card target = board.Place(me, LOCATION_GRAVE, Plain{});
    // Zone and target are both in order when the trigger activates; the change comes afterwards,
    // so it is the resolution that has to notice it.
    board.SendToGrave(me, reviver)
        .Trigger(reviver)
        .Meanwhile([&] {
          if (zone_taken) {
            // Five monsters take all of the player's Main Monster Zones while the target stays in
            // the Graveyard; the other branch keeps the zones free and removes the target instead.
            board.Fill(me, LOCATION_MZONE, 5);
          } else {
            Duel::Remove(target, POS_FACEUP, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_FALSE(target.IsLocation(LOCATION_MZONE));
  }
}

TEST(Gem, TheWallReturnsToTheHandOnlyFaceUp) {
  for (bool flipped : {false, true}) {
    Board board;
    Card wall = board.Place(me, LOCATION_MZONE, kWall);
    board.Activate(wall)
        .Meanwhile([&] {
          // The face-down wall is still on the field when the effect resolves, so checking its
          // location alone would wrongly return it.
          if (flipped) Duel::ChangePosition(wall, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(wall.IsLocation(LOCATION_HAND), !flipped);
  }
}

TEST(Gem, TheWallGainsDefenseOncePerDamageCalculationForANormalMonster) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card second = board.Place(me, LOCATION_HAND, Plain{});
  // A monster in hand that is not Normal, so it cannot be the card sent for the gain.
  board.Place(me, LOCATION_HAND, kKnight);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // Two Normal Monsters could pay, hence the explicit choice. One Respond is scripted, and the
  // second monster still being in hand below shows that the gain was not taken twice.
  board.Attack(attacker, wall).Respond(wall).Choose(first).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));  // 2800 DEF against 2500 ATK
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  // The attacker's player takes the difference, 2800 - 2500 = 300, from 8000. A second gain would
  // have made it 3800 - 2500 = 1300 and left 6700.
  EXPECT_EQ(Duel::GetLP(opponent), 7700);
  // Back to the printed value: the extra 1000 does not outlast the damage calculation.
  EXPECT_EQ(wall.GetDefense(), 1800);
}

// Banished and returned by an earlier link's cost before damage calculation, the wall is a new
// card out of the battle, though the battle still names it: it is not offered, and no Normal
// Monster goes.
TEST(Gem, TheWallThatCameBackANewCardIsNotOffered) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  Card normal = board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // Has to be set up before the attack is declared, because the attacker's response in the next
  // statement is what carries out the banishing and the return.
  BanishesAndReturnsBeforeDamageCalculation(attacker, wall);
  board.Attack(attacker, wall).Respond(attacker).NeverOffering(wall).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_HAND));
}

TEST(Gem, AWallThatLeftTheFieldBeforeItsGainResolvesGainsNothing) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board({.turn_player = opponent});
    Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
    Card normal = board.Place(me, LOCATION_HAND, Plain{});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    // Resolving under the wall's link, it sees the wall's DEF before the damage calculation ends.
    int seen = 0;
    // The observer captures locals by reference, so the board must finish resolving within this
    // scope. Its two flags allow it to be activated in the Damage Step and during damage
    // calculation itself.
    Card look = board.PlaceQuick(
        me, TYPE_MONSTER, Action{.operation = [&](const Call&) { seen = wall.GetDefense(); }},
        EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
    // The observer is chained first and the wall answers it. Chains resolve last in, first out, so
    // the wall is moved, then its gain resolves, and then the observer reads the DEF. In the other
    // order the reading would come before the gain and prove nothing.
    board.Attack(attacker, wall)
        .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, look)
        .Respond(wall)
        .Choose(normal)
        .Meanwhile([&] {
          if (place == LOCATION_HAND)
            Duel::SendtoHand(wall, REASON_EFFECT);
          else
            Duel::SendtoGrave(wall, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(wall.IsLocation(place));
    EXPECT_EQ(seen, wall.GetBaseDefense());
  }
}

// Banished and returned while its gain waits, the wall is a new card out of the battle; the gain
// asks nothing of where the card is, and still comes for that damage calculation.
TEST(Gem, AWallBanishedAndReturnedBeforeItsGainResolvesStillGains) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  Card normal = board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  int seen = 0;
  Card look = board.PlaceQuick(me, TYPE_MONSTER,
                               Action{.operation = [&](const Call&) { seen = wall.GetDefense(); }},
                               EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  // Same chain as in the test above, observer below and wall on top, with the wall leaving and
  // coming back before either link resolves.
  board.Attack(attacker, wall)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, look)
      .Respond(wall)
      .Choose(normal)
      .Meanwhile([&] { BanishAndReturn(wall); })
      .Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
  // 1800 + 1000 = 2800, read while damage calculation is still going on; by the time Resolve
  // returns the gain could already be over.
  EXPECT_EQ(seen, wall.GetBaseDefense() + 1000);
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
}

TEST(Gem, WithoutANormalMonsterInHandTheWallGainsNothing) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
  // The hand is not empty, but what it holds is an Effect Monster, so the wall has nothing to
  // send.
  board.Place(me, LOCATION_HAND, kKnight);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(attacker, wall).NeverOffering(wall).Resolve();
  // Without the gain, 2500 ATK beats 1800 DEF and the wall is destroyed.
  EXPECT_TRUE(wall.IsLocation(LOCATION_GRAVE));
}

TEST(Gem, TheBouncerLeavesTheExtraDeckOnlyByFusionOrIgnoringConditions) {
  for (bool ignore : {false, true}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    // The revive limit is lifted in both runs, which leaves the summoning condition as the one
    // thing that differs between them.
    board.SummonByEffect(bouncer, {.ignore_conditions = ignore, .ignore_revive_limit = true})
        .Resolve();
    EXPECT_EQ(bouncer.IsLocation(LOCATION_MZONE), ignore);
  }
}

TEST(Gem, TheBouncerIsFusedFromItsPartnerAndAGemKnight) {
  for (bool knight : {true, false}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    board.Place(me, LOCATION_HAND, kPartner);
    board.Place(me, LOCATION_HAND, knight ? kKnight : Plain{.type = TYPE_EFFECT});
    bool summoned = false;
    // The question is asked from inside a resolving effect, and the player is taken from the call
    // instead of being assumed.
    board
        .Do(me,
            [&summoned](const Call& call) {
              // The bouncer is the one card in this Extra Deck, so the first match is certain to
              // be it.
              Card c = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_EXTRA));
              Group pool =
                  Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where(&Card::IsMonster));
              // This asks whether the pool contains a full set of materials and moves nothing.
              // That is why the bouncer is expected in the Extra Deck in both runs, even when the
              // answer is yes.
              summoned = c.CheckFusionMaterial(pool, {.player = call.tp});
            })
        .Resolve();
    EXPECT_EQ(summoned, knight);
    EXPECT_TRUE(bouncer.IsLocation(LOCATION_EXTRA));
  }
}

TEST(Gem, LeavingTheFieldTheBouncerReturnsAnOpponentsCard) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  // The opponent destroys the bouncer, yet its own player picks the card to return. Forced says
  // that the trigger starts without a chance to decline.
  board.Destroy(opponent, bouncer).Forced(bouncer).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheBouncersTriggerIsForcedEvenWithNothingToReturn) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  // The field is empty once the bouncer is gone, and the trigger must start all the same.
  board.Destroy(opponent, bouncer).Forced(bouncer).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_GRAVE));
  Card discarded = board.Place(me, LOCATION_HAND, kBouncer);
  // Now there is a card to return, so the discarded copy stays silent because it came from the
  // hand and not from the field.
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SendToGrave(me, discarded).NeverOffering(discarded).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheBouncerTurnsToDefenseAfterAttacking) {
  for (bool attacks : {true, false}) {
    Board board;
    Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
    if (attacks) {
      // The opponent has no monsters, so this is a direct attack and the bouncer survives it. The
      // other run goes through the Battle Phase without attacking.
      board.Attack(bouncer).Resolve();
    } else {
      board.ToBattlePhase().Resolve();
    }
    // The position is read in Main Phase 2, once the Battle Phase is completely over.
    board.ToMainPhase2().Resolve();
    EXPECT_EQ(bouncer.IsDefensePos(), attacks);
  }
}

TEST(Gem, TheFusionSpellSummonsOnlyAGemKnightFusionMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFusionSpell);
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 7});
  // Gives the other Fusion Monster a recipe of its own, two Warriors. Without a recipe it could
  // not be fused by any spell, and its staying behind would prove nothing.
  Fusion::AddProcMixN(other, {.filter = material::OfRace(RACE_WARRIOR)}, 2);
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  Card knight =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_GEM_KNIGHT}});
  // One material comes from the hand and the other from the field.
  board.Activate(spell).Choose({partner, knight}).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE) && knight.IsLocation(LOCATION_GRAVE));
}

TEST(Gem, TheFusionSpellReturnsByBanishingAGemKnightFromTheGraveyard) {
  struct Row {
    Plain banished;
    bool offered;
  };
  for (auto [banished, offered] :
       {Row{kKnight, true}, Row{{.type = TYPE_EFFECT}, false},
        Row{{.type = TYPE_SPELL, .setcodes = {SET_GEM_KNIGHT}}, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kFusionSpell);
    Card cost = board.Place(me, LOCATION_GRAVE, banished);
    // A Gem-Knight on the field is present in every row and must not make up for a wrong card in
    // the Graveyard.
    board.Place(me, LOCATION_MZONE, kKnight);
    // An ASSERT, because activating a card that cannot be activated would make the remaining steps
    // meaningless.
    ASSERT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(spell, opponent));
  }
}

TEST(Gem, TheFusionSpellHasNoCountLimitAndLeavesOnlyWhileStillThere) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kFusionSpell);
  // Two Gem-Knights pay for two activations: the first leaves a choice between them, the second
  // has just one left to take.
  board.Fill(me, LOCATION_GRAVE, 2, kKnight);
  board.Activate(spell)
      .ChooseAny()
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  Card again = board.Place(me, LOCATION_GRAVE, kFusionSpell);
  // A second activation in the same turn, after the first was used up, shows that no limit is
  // shared between copies.
  board.Activate(again).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_HAND));
}

TEST(Gem, UnderTheFieldRuleTheFusionSpellBanishesAFaceUpMonsterInstead) {
  Board board;
  // Puts the player under an effect that moves this cost from the Graveyard to the field. It has
  // to be in force before the activation is asked about.
  board.Affect(me, 69832741);
  Card spell = board.Place(me, LOCATION_GRAVE, kFusionSpell);
  board.Place(me, LOCATION_GRAVE, kKnight);
  Card facedown = board.Place(me, LOCATION_MZONE, kKnight, {.position = POS_FACEDOWN_DEFENSE});
  // There is a Gem-Knight in the Graveyard and a face-down one on the field, and neither can pay.
  EXPECT_FALSE(board.CanActivate(spell));
  Card faceup = board.Place(me, LOCATION_MZONE, kKnight);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(Gem, TheExchangerTradesAGemKnightForAGemKnightFusionOncePerTurn) {
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  // A second Fusion Monster stays available, so the refusal after the first use comes from the
  // turn limit and not from an empty Extra Deck.
  board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Activate(exchanger).Choose(knight).Choose(bouncer).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(exchanger));
  // Two turn ends bring the turn back to the same player, and the limit has been reset by then.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(exchanger));
}

TEST(Gem, TheExchangerNeedsAGemKnightFusionAndAFaceUpGemKnight) {
  struct Row {
    Plain fusion;
    bool offered;
  };
  // The exchanger is the sole monster on the field, so it can be its own cost in each row and the
  // answer depends on the Extra Deck card: first right, then a Fusion of the wrong set, then the
  // right set but a Synchro.
  for (auto [fusion, offered] :
       {Row{{.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_GEM_KNIGHT}}, true},
        Row{{.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_GEM}}, false},
        Row{{.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_GEM_KNIGHT}}, false}}) {
    Board board;
    Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
    board.Place(me, LOCATION_EXTRA, fusion);
    EXPECT_EQ(board.CanActivate(exchanger), offered);
  }
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger, {.position = POS_FACEDOWN_DEFENSE});
  // This monster is no Gem-Knight and cannot be sent, which leaves the exchanger as the one
  // possible card.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_EXTRA, kBouncer);
  board.ChangePosition(me, exchanger, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(board.CanActivate(exchanger));  // the exchanger itself may go
}

TEST(Gem, TheExchangerSummonsNothingWhenTheMonsterDidNotReachTheGraveyard) {
  Board board;
  Card exchanger = board.Place(me, LOCATION_MZONE, kExchanger);
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  // Whatever would send the exchanger to the Graveyard now banishes it. As the only monster there,
  // it has to be the one sent, and the summon depends on it having really arrived.
  Effect away = board.Affect(exchanger, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  (void)away;
  board.Activate(exchanger).Resolve();
  EXPECT_TRUE(exchanger.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_EXTRA));
}

TEST(Gem, TheExchangerCanBeSpecialSummonedOnlyOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kExchanger);
  Card second = board.Place(me, LOCATION_EXTRA, kExchanger);
  board.SummonByEffect(first, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  // Both summons ignore conditions and the revive limit, so nothing but the once-per-turn
  // restriction can hold the second copy back.
  board.SummonByEffect(second, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_EXTRA));
}

TEST(Gem, TheLinkSummonSearchesAnyGemKnightCardOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.setcodes = {SET_GEM}});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GEM_KNIGHT}});
  // Belongs to the wider Gem set alone; the exact list given to Offering proves that the search
  // leaves it out.
  Card gem = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GEM}});
  board.SpecialSummon(link)
      .Choose(materials)
      .Trigger(link)
      .Offering({spell})
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(gem.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_EXTRA, kLink);
  Group more = board.Fill(me, LOCATION_MZONE, 2, {.setcodes = {SET_GEM}});
  // Restocks the Deck with a legal target, so the second link's silence is due to the turn limit.
  // The Link Summon itself is not limited and still goes through.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GEM_KNIGHT}});
  board.SpecialSummon(second).Choose(more).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheLinksSearchIsOptionalAndFollowsOnlyALinkSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, {.setcodes = {SET_GEM}});
  Card wanted = board.Place(me, LOCATION_DECK, kKnight);
  // A declined trigger is not used up, so the limit is not what silences the second link below;
  // being summoned by an effect is.
  board.SpecialSummon(link).Choose(materials).Decline(link).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  Card other = board.Place(me, LOCATION_EXTRA, kLink);
  board.SummonByEffect(other, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(other)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(Gem, TheLinkFusesFromTheGraveyardAndBanishmentIntoTheDeck) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card partner = board.Place(me, LOCATION_GRAVE, kPartner);
  // With the partner already in the Graveyard, the missing Gem-Knight is placed in each of the
  // wrong spots: hand, field and face-down banishment.
  board.Place(me, LOCATION_HAND, kKnight);
  board.Place(me, LOCATION_MZONE, kKnight);
  board.Place(me, LOCATION_REMOVED, kKnight, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(link));  // nothing from the hand, field or face-down
  Card banished = board.Place(me, LOCATION_REMOVED, kKnight);
  board.Activate(link).Choose({partner, banished}).Resolve();
  // Activating costs 1000 of the 8000 life points.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(partner.IsLocation(LOCATION_DECK) && banished.IsLocation(LOCATION_DECK));
  // The Fusion Monster arrives unable to attack directly.
  EXPECT_TRUE(bouncer.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
  // Puts a complete set of target and materials back, so that the turn limit alone can refuse.
  board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_GRAVE, kPartner);
  board.Place(me, LOCATION_GRAVE, kKnight);
  EXPECT_FALSE(board.CanActivate(link));  // once per turn
}

TEST(Gem, WithTheFusionSpellInTheGraveyardTheOptionsFuseFromTheDeck) {
  for (bool spell_in_grave : {true, false}) {
    Board board;
    Card options = board.Place(me, LOCATION_HAND, kOptions);
    if (spell_in_grave) board.Place(me, LOCATION_GRAVE, kFusionSpell);
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    Card partner = board.Place(me, LOCATION_HAND, kPartner);
    // A Gem-Knight too, but a Rock; the Offering list below shows that it is not accepted as a
    // material from the Deck.
    board.Place(me, LOCATION_DECK,
                {.type = TYPE_EFFECT, .setcodes = {SET_GEM_KNIGHT}, .race = RACE_ROCK});
    Card knight = board.Place(me, LOCATION_DECK, kKnight);
    if (!spell_in_grave) {  // only the search is on offer
      board.Activate(options).Choose(knight).Resolve();
      EXPECT_TRUE(knight.IsLocation(LOCATION_HAND) && bouncer.IsLocation(LOCATION_EXTRA));
      continue;
    }
    board.Activate(options)
        .Option(aux::Stringid(kOptions, 1))
        .Choose(bouncer)
        .Offering({partner, knight})
        .Choose({partner, knight})
        .Resolve();
    EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Gem, TheOptionsAskForTheFusionSpellAgainAtResolution) {
  Board board;
  Card options = board.Place(me, LOCATION_HAND, kOptions);
  Card spell = board.Place(me, LOCATION_GRAVE, kFusionSpell);
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_HAND, kPartner);
  Card knight = board.Place(me, LOCATION_DECK, kKnight);
  board.Activate(options)
      .Option(aux::Stringid(kOptions, 1))
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_EXTRA) && knight.IsLocation(LOCATION_DECK));
}

TEST(Gem, TheOptionsTakeAtMostTwoMaterialsFromTheDeck) {
  Board board;
  Card options = board.Place(me, LOCATION_HAND, kOptions);
  board.Place(me, LOCATION_GRAVE, kFusionSpell);
  Card exchanger = board.Place(me, LOCATION_EXTRA, kExchanger);
  Card b = board.Place(me, LOCATION_DECK, kKnight);
  board.Place(me, LOCATION_EXTRA, kKnight);
  Card gem = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GEM}});
  // Spends the search for this turn. Otherwise the Gem-Knights in the Deck would keep the other
  // copy activatable, and the refusal below would say nothing about the Fusion Summon.
  board.Activate(board.Place(me, LOCATION_HAND, kOptions)).Choose(gem).Resolve();  // the search
  Card c = board.Place(me, LOCATION_DECK, kKnight);
  EXPECT_FALSE(board.CanActivate(options));  // three would come from the Deck
  // The exchanger takes three materials; with one in hand, two from the Deck are enough.
  Card held = board.Place(me, LOCATION_HAND, kKnight);
  board.Activate(options).Choose({held, b, c}).Resolve();
  EXPECT_TRUE(exchanger.IsLocation(LOCATION_MZONE));
}

TEST(Gem, EachOptionIsUsedOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kOptions);
  Card second = board.Place(me, LOCATION_HAND, kOptions);
  board.Place(me, LOCATION_EXTRA, kBouncer);
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  Card knight = board.Place(me, LOCATION_MZONE, kKnight);
  Card gem = board.Place(me, LOCATION_REMOVED, {.setcodes = {SET_GEM}});
  board.Place(me, LOCATION_REMOVED, {.setcodes = {SET_GEM}}, {.position = POS_FACEDOWN});
  // The search also reaches banished cards. The face-down one does not count, so a single Gem is
  // left and no choice has to be scripted.
  board.Activate(first).Option(aux::Stringid(kOptions, 2)).Resolve();
  EXPECT_TRUE(gem.IsLocation(LOCATION_HAND));
  // This Gem could be searched if the option were still open. The next activation going straight
  // to the Fusion Summon shows that another copy shares the limit.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GEM}});
  board.Activate(second).Choose({partner, knight}).Resolve();  // the Fusion alone is on offer
  // The handle of the summoned monster was not kept, so it is looked up by its code.
  EXPECT_TRUE(Duel::IsExistingMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card m) { return m.IsCode(kBouncer); })));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kOptions)));
}

TEST(Gem, AfterTheSearchTheOpponentTakesHalfTheEffectDamageInMainPhases) {
  Board board;
  Card options = board.Place(me, LOCATION_HAND, kOptions);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GEM}});
  board.Activate(options).Resolve();
  // Half of 1500 is 750, and 8000 - 750 = 7250.
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7250);
  // Half of 1 rounds down to 0, so the life points do not move.
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7250);
  // The player's own damage is not halved: 8000 - 1500 = 6500.
  board.Do(me, [](const Call&) { Duel::Damage(me, 1500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6500);
  // Damage by rule is not effect damage and counts in full: 7250 - 1000 = 6250.
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1000, REASON_RULE); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6250);
}

TEST(Gem, TheMassSummonTakesUpToThreeNonRockGemsOfDifferentNamesThenLocksTheExtraDeck) {
  Board board;
  Card mass = board.Place(me, LOCATION_MZONE, kMass);
  // The fixed code gives the two copies below the same name, so no more than one of them can be
  // among the cards chosen.
  const Plain gem = {.code = 990001, .type = TYPE_EFFECT, .setcodes = {SET_GEM}};
  Card a = board.Place(me, LOCATION_GRAVE, gem);
  Card twin = board.Place(me, LOCATION_GRAVE, gem);
  Card b = board.Place(me, LOCATION_GRAVE, kKnight);
  Card rock = board.Place(me, LOCATION_GRAVE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_GEM}, .race = RACE_ROCK});
  Card exchanger = board.Place(
      me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_GEM}, .level = 8});
  Card spare = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_GEM_KNIGHT}});
  // Three is the most that can be picked, here two from the Graveyard and one from the Extra Deck.
  // The activating monster goes to the Graveyard itself as the cost.
  board.Activate(mass).Choose({a, b, exchanger}).Resolve();
  EXPECT_TRUE(mass.IsLocation(LOCATION_GRAVE));
  for (Card m : {a, b, exchanger}) EXPECT_TRUE(m.IsLocation(LOCATION_MZONE));
  for (Card m : {twin, rock, spare}) EXPECT_TRUE(m.IsLocation(LOCATION_GRAVE));
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION});
  // Conditions and revive limit are ignored for both monsters, so the Synchro is stopped by the
  // lock alone, while the Fusion passes it.
  board.SummonByEffect(synchro, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  board.SummonByEffect(fusion, {.ignore_conditions = true, .ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kMass);
  // A fresh Gem is there to summon, so the refusal cannot be for lack of a target.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_GEM}});
  EXPECT_FALSE(board.CanActivate(second));  // once per turn
}

TEST(Gem, TheMassSummonNeedsTheMainZonesForGraveyardMonsters) {
  for (bool one_at_a_time : {false, true}) {
    Board board({.turn_player = opponent});
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card mass = board.Place(me, LOCATION_MZONE, kMass);
    // With the activating monster these fill four of five zones; when it leaves as the cost, 5 - 3
    // = 2 are free.
    board.Fill(me, LOCATION_MZONE, 3);
    board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's own zones count
    Card a = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_GEM}});
    Card b = board.Place(me, LOCATION_GRAVE, kKnight);
    // after the cost two Main Monster Zones are free: both fit unless one at a time
    if (one_at_a_time) {
      // An effect that does nothing, there to give the monster something to respond to in the
      // opponent's turn.
      board.Do(opponent, [](const Call&) {}).Respond(mass).Choose(a).Resolve();
      EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
    } else {
      board.Do(opponent, [](const Call&) {}).Respond(mass).Choose({a, b}).Resolve();
      EXPECT_TRUE(b.IsLocation(LOCATION_MZONE));
    }
    EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  }
}

TEST(Gem, FromTheGraveyardTheMassSummonerAnswersAGemKnightFusionDestroyedInBattle) {
  Board board({.turn_player = opponent});
  Card mass = board.Place(me, LOCATION_GRAVE, kMass);
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  // 3000 ATK is enough to destroy the bouncer in battle.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, bouncer).Trigger(mass).Resolve();
  EXPECT_TRUE(mass.IsLocation(LOCATION_MZONE));
}

TEST(Gem, TheMassSummonersReturnIgnoresOtherMonstersAndItsOwnDestruction) {
  Board board({.turn_player = opponent});
  Card mass = board.Place(me, LOCATION_GRAVE, kMass);
  // A Fusion Monster destroyed in the same way but without the Gem-Knight set, so the set is what
  // the trigger must be asking for.
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 7});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, plain).NeverOffering(mass).Resolve();
  EXPECT_TRUE(mass.IsLocation(LOCATION_GRAVE));
}

}  // namespace
