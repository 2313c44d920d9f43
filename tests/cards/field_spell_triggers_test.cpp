/*
 * Google Test cases for Field Spells that react to events such as summons, draws, damage, battles,
 * chains, destruction and the End Phase. A test sets the cards on a Board, starts an action, then
 * scripts in order what the players are offered and answer, and Resolve plays it out before life
 * points, hands and locations are checked. Many tests repeat the event in the same turn, or move a
 * card while an answer waits, to pin down use limits and what an effect does once its card is
 * gone. Hand sizes are compared with a count taken beforehand, because a Board may give cards of
 * its own.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kXyzDamage = 1127737, kDinosaurField = 17228908, kDinosaurToken = 17228909,
                   kFusionRevival = 1801154, kThirdSummon = 18114794, kFiveCounts = 19162134,
                   kRedraw = 20216608, kExtraKinds = 26920296, kHighLevels = 269012;
// The revival test treats kMaterial as one of the materials kFusion names; a plain monster in the
// same Graveyard must not be taken for one.
constexpr Passcode kFusion = 2111707, kMaterial = 62651957;
constexpr Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4};

// Counts the cards at the moment of the call, so a test has to save the number before the action
// it measures.
int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

TEST(FieldSpellTriggers, AnXyzSummonHurtsItsSummonerAndAnXyzHurtsTheTurnPlayerAtTheEnd) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, kXyzDamage);
  Group summoned;
  summoned.AddCard(board.Place(opponent, LOCATION_EXTRA, kXyz));
  summoned.AddCard(board.Place(opponent, LOCATION_HAND));
  board
      .Do(opponent,
          [summoned](const Call&) {
            Duel::SpecialSummon(summoned.GetFirst(), opponent, {.type = SUMMON_TYPE_XYZ});
          })
      .Resolve();
  // The summoner pays 500 even though the spell is their own: 8000 - 500 = 7500.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();  // not an Xyz Summon
  EXPECT_EQ(Duel::GetLP(me), 8000);

  board.EndTurn().Resolve();  // my End Phase: the Xyz is the opponent's
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Now the turn player at the End Phase is the one with the Xyz Monster, and another 500 leaves
  // 7000.
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// The first Xyz monster becomes the second's material and goes on to the Graveyard before the
// tolls resolve: it no longer knows who summoned it, but its summon's event does.
TEST(FieldSpellTriggers, TheTollOfAnXyzThatMovedOnStillHurtsItsSummoner) {
  Board board;
  board.Place(me, LOCATION_FZONE, kXyzDamage);
  Card first = board.Place(opponent, LOCATION_EXTRA, kXyz);
  Card second = board.Place(opponent, LOCATION_EXTRA, kXyz);
  // This spell answers the effect below, and a chain resolves from its last link back, so first is
  // on the field before the operation below uses it as material.
  Card summon = board.PlaceQuick(opponent, TYPE_SPELL, {.operation = [first](const Call&) {
                                   Duel::SpecialSummon(first, opponent, {.type = SUMMON_TYPE_XYZ});
                                 }});
  board
      .Do(opponent,
          [first, second](const Call&) {
            // Material is recorded and attached before the summon, the order an Xyz Summon
            // follows; afterwards first lies under second and can be detached.
            second.SetMaterial(first);
            Duel::Overlay(second, first);
            Duel::SpecialSummon(second, opponent, {.type = SUMMON_TYPE_XYZ});
            // Separates the detaching from the summon, so the two do not count as happening at the
            // same time.
            Duel::BreakEffect();
            second.RemoveOverlayCard(opponent, 1, 1, REASON_EFFECT);
          })
      .Respond(summon)
      .Resolve();
  // Without this the life point check would prove nothing about a monster that moved on.
  ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
  // Two Xyz Summons by the opponent cost 500 each: 8000 - 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(FieldSpellTriggers, AMarkedPlayerTakesNoneOfTheXyzDamage) {
  Board board;
  board.Place(me, LOCATION_FZONE, kXyzDamage);
  // The mark is an effect on the player, not on a card. It has to stop both the damage at the
  // summon and the one at the End Phase, since the Xyz and the turn are mine.
  board.Affect(me, Code(37511832));
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  board.SummonByEffect(xyz, {.type = SUMMON_TYPE_XYZ}).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Not even the spell's card hint may appear, so the damage is left out before it is announced
  // and not merely cut to zero.
  EXPECT_FALSE(board.WasHinted(HINT_CARD, kXyzDamage));
}

// The third summon's Field Spell banished and returned while its answer waits is a new card: the
// turn goes on; left alone, it ends the turn's Main Phase 1 with no Battle Phase.
TEST(FieldSpellTriggers, TheThirdSummonsSpellWhileItWaits) {
  // Both runs make the same three summons; they differ just in what befalls the spell between its
  // link being made and resolving.
  for (auto [meanwhile, battles] : {std::pair{kLeftAlone, false}, {kBanishedAndReturned, true}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, kThirdSummon);
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
    // Forced stands where no player may refuse: the third summon sets the spell off by itself, and
    // Meanwhile then acts while that link waits.
    board.SummonByEffect(board.Place(me, LOCATION_HAND))
        .Forced(field)
        .Meanwhile([&] { meanwhile.befalls(field); })
        .Resolve();
    EXPECT_EQ(board.CanEnterBattlePhase(), battles);
  }
}

// Each of these answers does nothing once its Field Spell has left before it resolves.
TEST(FieldSpellTriggers, TheAnswersDoNothingOnceTheSpellHasGone) {
  // Returns a function to run later. The inner lambda copies the card, because the parameter is
  // gone by the time it is called.
  auto banish = [](Card field) {
    return [field] { Duel::Remove(field, POS_FACEUP, REASON_EFFECT); };
  };
  {
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, kXyzDamage);
    board.SummonByEffect(board.Place(opponent, LOCATION_EXTRA, kXyz), {.type = SUMMON_TYPE_XYZ})
        .Forced(field)
        .Meanwhile(banish(field))
        .Resolve();
    // The summoner would be at 7500 had the 500 gone through.
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
  {
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, kHighLevels);
    Card giant = board.Place(me, LOCATION_MZONE, {.level = 10, .attack = 3000});
    board.Attack(giant, board.Place(opponent, LOCATION_MZONE, {.level = 9}))
        .Forced(field)
        .Meanwhile(banish(field))
        .Resolve();
    // Only the battle counts: 3000 against 1000 is 2000. The spell's further 1000 stays away.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000);
  }
  {
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, kThirdSummon);
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
    board.SummonByEffect(board.Place(me, LOCATION_HAND))
        .Forced(field)
        .Meanwhile(banish(field))
        .Resolve();
    EXPECT_TRUE(board.CanEnterBattlePhase());
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kRedraw);
    Card drawn;
    // The opponent's turn ends and mine begins, so the draw that sets the spell off is my normal
    // one.
    board.EndTurn()
        .Trigger(field)
        .Meanwhile([&] {
          // Noted before the spell leaves: at this point the hand holds just the card drawn for
          // the turn.
          drawn = Duel::GetFieldGroup(me, LOCATION_HAND).GetFirst();
          banish(field)();
        })
        .Resolve();
    // The very same card is still in hand, so it was neither returned to the Deck nor replaced.
    EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
    EXPECT_EQ(HandOf(me), 1);
  }
}

TEST(FieldSpellTriggers, ADinosaurGivesTheOpponentATokenOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kDinosaurField);
  Card warrior = board.Place(opponent, LOCATION_MZONE);
  // A monster that is no Dinosaur loses 500 on either side; the Dinosaur below keeps its 1000.
  EXPECT_EQ(warrior.GetAttack(), 500);
  EXPECT_EQ(warrior.GetDefense(), 500);
  Card dinosaur = board.Place(opponent, LOCATION_HAND, {.race = RACE_DINOSAUR});
  // The opponent summons, but the spell is mine, so By(me) hands the answer to me. The token still
  // goes to the opponent, whoever brought the Dinosaur.
  board.SummonByEffect(dinosaur).By(me).Trigger(field).Resolve();
  EXPECT_EQ(dinosaur.GetAttack(), 1000);
  Card token = Duel::GetFirstMatchingCard(
      Own(opponent, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kDinosaurToken); }));
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsPosition(POS_FACEUP_DEFENSE));
  // Once per turn, the Special Summon's clone included.
  board.Summon(board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR})).Resolve();
  // Warrior, Dinosaur and one token. A second use would make it four.
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(opponent, LOCATION_MZONE)), 3);
}

TEST(FieldSpellTriggers, TheTokenIsALevelOneEarthDinosaurWithNoAttackOrDefense) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kDinosaurField);
  // Every monster but one with the token's own properties is locked out.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    // The filter answers true for a monster that may not be summoned, hence the negation around
    // the whole list. A token wrong in a single property would be held back, and the count below
    // would be 0.
    return !(c.IsType(TYPE_TOKEN) && c.IsLevel(1) && c.IsRace(RACE_DINOSAUR) &&
             c.IsAttribute(ATTRIBUTE_EARTH) && c.GetAttack() == 0 && c.GetDefense() == 0);
  });
  // A Normal Summon, since the lock above would stop this Dinosaur from being Special Summoned.
  board.Summon(board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR})).Trigger(field).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(opponent, LOCATION_MZONE)), 1);
}

TEST(FieldSpellTriggers, TheTokenLockHoldsOnlyWhileTheOpponentHasAToken) {
  Board board;
  board.Place(me, LOCATION_FZONE, kDinosaurField);
  board.Place(me, LOCATION_MZONE);
  // Runs an empty-handed effect for the given player and reports whether it could target some
  // monster that is no token. Tokens are left out of the search, as otherwise the placed one could
  // itself be the target found. Resolve ends before found is read, so capturing it by reference
  // holds.
  auto targetable = [&board](Player by) {
    bool found = false;
    board
        .Do(by,
            [&found](const Call&) {
              found = Duel::IsExistingTarget(
                  Both(LOCATION_MZONE).Where([](Card c) { return !c.IsType(TYPE_TOKEN); }));
            })
        .Resolve();
    return found;
  };
  // With no token yet, my monster is a proper target for the opponent; this shows the later
  // refusal comes from the token.
  EXPECT_TRUE(targetable(opponent));
  board.Place(opponent, LOCATION_MZONE, kDinosaurToken);
  EXPECT_FALSE(targetable(opponent));
  // The lock binds the opponent alone: my own effects may still target.
  EXPECT_TRUE(targetable(me));
}

TEST(FieldSpellTriggers, ADinosaurFromTheDeckIsDestroyedInPlaceOfANormalMonster) {
  Board board;
  board.Place(me, LOCATION_FZONE, kDinosaurField);
  Card normal = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DINOSAUR});
  Card dinosaur = board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR});
  board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR});
  board.Destroy(me, normal).Yes().Choose({dinosaur}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dinosaur.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dinosaur.IsReason(REASON_REPLACE));
  // Once per turn, though another Dinosaur is left.
  board.Destroy(me, normal).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
}

TEST(FieldSpellTriggers, TwoNormalMonstersNeedTwoDinosaursOrTheReplacementIsNotOffered) {
  for (int dinosaurs : {1, 2}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kDinosaurField);
    Group normals = board.Fill(me, LOCATION_MZONE, 2);
    // The Dinosaurs are in the hand this time, which serves as well as the Deck in the test above.
    board.Fill(me, LOCATION_HAND, dinosaurs, {.race = RACE_DINOSAUR});
    if (dinosaurs == 2) {
      // No choice is scripted after the yes: with two monsters to save and two Dinosaurs, both
      // have to go.
      board.Destroy(opponent, normals).By(me).Yes().Resolve();
      EXPECT_EQ(normals.Filter([](Card c) { return c.IsOnField(); }).size(), 2);
    } else {
      // One Dinosaur cannot cover two monsters, and saving just one is no option, so no question
      // comes and both are lost.
      board.Destroy(opponent, normals).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
    }
  }
}

TEST(FieldSpellTriggers, ADestroyedFusionsOwnerRevivesOneOfItsMaterials) {
  Board board;
  board.Place(me, LOCATION_FZONE, kFusionRevival);
  Card fusion = board.Place(opponent, LOCATION_MZONE, kFusion);
  Card material = board.Place(opponent, LOCATION_GRAVE, kMaterial);
  board.Place(opponent, LOCATION_GRAVE);           // not a material
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is the owner's alone
  // The watcher answers a targeting, so its response below shows that the material is chosen as a
  // target when the effect is activated.
  Card watcher = board.PlaceTargetWatcher(me);
  board.Destroy(me, fusion).By(opponent).Choose(material).Respond(watcher).Resolve();
  EXPECT_TRUE(material.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(material.IsControler(opponent));
}

TEST(FieldSpellTriggers, TheTurnPlayersThirdSummonInMainPhaseOneEndsTheTurn) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, kThirdSummon);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Resolve();  // not the turn player's
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  // Two summons of the turn player and one of the opponent make three in all, yet the turn goes
  // on, because the opponent's is not counted.
  EXPECT_TRUE(board.CanEnterBattlePhase());
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(FieldSpellTriggers, AThirdSummonInMainPhaseTwoChangesNothing) {
  Board board;
  board.Place(me, LOCATION_FZONE, kThirdSummon);
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  // Two summons fall in Main Phase 1 and the third in Main Phase 2. The phase must still be the
  // same after it, so the turn was not cut short.
  board.ToMainPhase2().Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_EQ(Duel::GetCurrentPhase(), PHASE_MAIN2);
}

TEST(FieldSpellTriggers, DamageDownTo500DrawsTwoButDownToNothingDoesNot) {
  // From 8000, 7500 leaves 500 and 7501 leaves 499, and both draw two; 7499 leaves 501, just above
  // the limit, and draws none.
  for (auto [damage, drawn] : {std::pair(7500, 2), {7501, 2}, {7499, 0}}) {
    SCOPED_TRACE(damage);
    Board board;
    board.Place(opponent, LOCATION_FZONE, kFiveCounts);
    int hand = HandOf(me);
    board.Do(opponent, [damage](const Call&) { Duel::Damage(me, damage, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(HandOf(me), hand + drawn);
  }
  Board board;
  board.Place(me, LOCATION_FZONE, kFiveCounts);
  int hand = HandOf(me);
  // Reaching exactly 0 is outside the range: life points must be 500 or less and still above
  // nothing.
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 8000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(HandOf(me), hand);
}

TEST(FieldSpellTriggers, EachPlayerDrawsOnlyOnceATurnByLowLifePoints) {
  Board board;
  board.Place(me, LOCATION_FZONE, kFiveCounts);
  int hand = HandOf(me);
  for (int i = 0; i < 2; ++i) {
    // Two hits go 8000, 4200, 400, and the second brings the draw.
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 3800, REASON_EFFECT); }).Resolve();
  }
  // From 400 to 300 meets the condition again, so the missing second draw is down to the turn's
  // limit.
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(HandOf(me), hand + 2);
}

TEST(FieldSpellTriggers, TheFifthLinkOfAChainDrawsItsPlayerTwo) {
  Board board;
  board.Place(me, LOCATION_FZONE, kFiveCounts);
  Card a = board.PlaceQuick(opponent), b = board.PlaceQuick(me), c = board.PlaceQuick(opponent),
       d = board.PlaceQuick(me);
  int mine = HandOf(me), theirs = HandOf(opponent);
  board.Do(me, [](const Call&) {}).Respond(a).Respond(b).Respond(c).Respond(d).Resolve();
  EXPECT_EQ(HandOf(me), mine + 2);
  EXPECT_EQ(HandOf(opponent), theirs);
}

TEST(FieldSpellTriggers, AMonstersFifthBattleOfTheTurnDrawsItsControllerTwo) {
  // The battle fought below is number earlier + 1: after 4 it is the fifth and draws, after 5 the
  // sixth and after 3 the fourth, which do not.
  for (auto [earlier, drawn] : {std::pair(4, 2), {5, 0}, {3, 0}}) {
    SCOPED_TRACE(earlier);
    Board board;
    board.Place(opponent, LOCATION_FZONE, kFiveCounts);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
    for (int i = 0; i < earlier; ++i) {
      // Each flag plays the part of one battle already fought. It must carry the spell's own
      // passcode and the resets used here, since the spell counts battles by these flags.
      attacker.RegisterFlagEffect(kFiveCounts,
                                  RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END);
    }
    int mine = HandOf(me), theirs = HandOf(opponent);
    // The spell is the opponent's, while the attacker's controller gets the cards.
    board.Attack(attacker, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    EXPECT_EQ(HandOf(me), mine + drawn);
    EXPECT_EQ(HandOf(opponent), theirs);
  }
}

TEST(FieldSpellTriggers, CoinsAndDiceOfOnePlayerAddUpToOneDrawATurn) {
  for (Player tosser : BOTH_PLAYERS) {
    Board board;
    board.Place(me, LOCATION_FZONE, kFiveCounts);
    // Fixes the results in the order they are used: three for the coins, two for the dice.
    board.Rig({1, 1, 1, 3, 4});
    int hand = HandOf(tosser), other = HandOf(tosser.Opponent());
    // Three coins stay below five, so nothing is drawn yet.
    board.Do(tosser, [tosser](const Call&) { Duel::TossCoin(tosser, 3); }).Resolve();
    EXPECT_EQ(HandOf(tosser), hand);
    board.Do(tosser, [tosser](const Call&) { Duel::TossDice(tosser, 2); }).Resolve();
    // Three coins and two dice make five throws, counted together for the player who threw them,
    // whoever holds the spell.
    EXPECT_EQ(HandOf(tosser), hand + 2);
    EXPECT_EQ(HandOf(tosser.Opponent()), other);
    board.Rig({1, 1, 1, 1, 1});
    // Five more throws in the same turn would be enough by themselves, but this player's draw is
    // used up.
    board.Do(tosser, [tosser](const Call&) { Duel::TossCoin(tosser, 5); }).Resolve();
    EXPECT_EQ(HandOf(tosser), hand + 2);
  }
}

TEST(FieldSpellTriggers, ADrawByEffectIsRedrawnForTheSpellItself) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kRedraw);
  Card kept = board.Place(me, LOCATION_DECK);
  Card top = board.Place(me, LOCATION_DECK);
  // The two cards drawn are the ones offered for return. One goes back after the opponent has seen
  // it, and one is drawn for it: 2 - 1 + 1 = 2 in hand.
  board.Do(me, [](const Call&) { Duel::Draw(me, 2, REASON_EFFECT); })
      .Trigger(field)
      .Offering({top, kept})
      .Choose({top})
      .Resolve();
  // Answering a draw by effect costs the spell itself, unlike the redraw of the normal draw, after
  // which it stays.
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(top, opponent));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_EQ(HandOf(me), 2);
}

TEST(FieldSpellTriggers, ADrawnCardThatWentBackToTheDeckIsNotRevealed) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kRedraw);
  Card shuffled = board.Place(me, LOCATION_DECK);
  Card second = board.Place(me, LOCATION_DECK);
  Card first = board.Place(me, LOCATION_DECK);
  // A trigger of the same draw whose cost puts a drawn card back before the redraw is offered.
  ForcedTrigger(board.Place(me, LOCATION_MZONE), LOCATION_MZONE, EVENT_DRAW)
      .SetCountLimit(1)
      .SetCost([shuffled](const Call& call) {
        // The cost is also called as a mere test of whether it could be paid. The card may move
        // only on the real payment, or it would be gone before the trigger is even activated.
        if (!call.IsProbe()) Duel::SendtoDeck(shuffled, SEQ_DECKBOTTOM, REASON_COST);
        return true;
      })
      .SetOperation({})
      .Register();
  // All three cards are drawn, but the one put back by the cost is missing from the offer: the
  // spell looks at where the cards are now, not at the draw alone.
  board.Do(me, [](const Call&) { Duel::Draw(me, 3, REASON_EFFECT); })
      .Trigger(field)
      .Offering({first, second})
      .Choose({first})
      .Resolve();
  EXPECT_FALSE(board.WasShown(shuffled, opponent));
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK));
}

TEST(FieldSpellTriggers, TheNormalDrawIsRedrawnAndTheSpellStays) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kRedraw);
  Card top = board.Place(me, LOCATION_DECK);
  // The redraw is itself a draw by effect, so the spell offers its other answer at once. Declining
  // it is what keeps the spell on the field.
  board.EndTurn().Trigger(field).Decline(field).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK));
  // One drawn, one returned, one drawn again.
  EXPECT_EQ(HandOf(me), 1);
}

TEST(FieldSpellTriggers, TheHighestLevelsAreDestroyedAtTheEndWhileAnXyzStands) {
  Board board;
  board.Place(me, LOCATION_FZONE, kExtraKinds);
  Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
  // One Level 6 monster on each side: the highest Level is taken over the whole field, and a tie
  // destroys everything that shares it.
  Group tied = board.Fill(me, LOCATION_MZONE, 1, {.level = 6});
  tied.AddCard(board.Place(opponent, LOCATION_MZONE, {.level = 6}));
  Card low = board.Place(me, LOCATION_MZONE, {.level = 5});
  board.EndTurn().Resolve();
  // Both tied monsters go, while the Level 5 one and the Xyz Monster, which has no Level in the
  // game's rules, stay.
  EXPECT_EQ(tied.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); }).size(), 2);
  EXPECT_TRUE(low.IsOnField());
  EXPECT_TRUE(xyz.IsOnField());
}

TEST(FieldSpellTriggers, OnlyOneCardOfThisNameIsActivatedATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kExtraKinds);
  Card second = board.Place(me, LOCATION_HAND, kExtraKinds);
  board.Activate(first).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  // One end of turn leads to the opponent's turn and the next back to mine, where a Field Spell
  // can be activated again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(FieldSpellTriggers, SummonsGainALevelWhileASynchroStands) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kExtraKinds);
  Card monster = board.Place(opponent, LOCATION_HAND);
  // The same event with no Synchro Monster present must bring no offer; the Level 4 is what a
  // plain monster has by default.
  board.SummonByEffect(monster).NeverOffering(field).Resolve();
  EXPECT_EQ(monster.GetLevel(), 4);  // no Synchro
  // The Synchro Monster is the opponent's, so it may stand on either side of the field.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
  Card next = board.Place(me, LOCATION_HAND);
  board.Summon(next).Trigger(field).Resolve();
  EXPECT_EQ(next.GetLevel(), 5);
}

// An earlier link's cost banishes the summoned monster and returns it before the Field Spell's link
// is made: the monster on the field is a new card, not the one summoned, and gains no Level.
TEST(FieldSpellTriggers, ASummonThatMovedOnBeforeTheLinkGainsNoLevel) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kExtraKinds);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
  Card monster = board.Place(me, LOCATION_HAND);
  Card holder = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsOn(holder, EVENT_SUMMON_SUCCESS, monster);
  // The holder's forced trigger takes its place in the chain first, so its cost has already moved
  // the monster when the spell's turn comes.
  board.Summon(monster).Forced(holder).NeverOffering(field).Resolve();
  // Had the monster not come back, its Level would say nothing about the spell, so the test stops
  // here in that case.
  ASSERT_TRUE(monster.IsOnField());
  EXPECT_EQ(monster.GetLevel(), 4);
}

TEST(FieldSpellTriggers, AMonsterSentByAnEffectDrawsWhileAFusionStands) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kExtraKinds);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  Group mine = board.Fill(me, LOCATION_HAND, 2);
  int hand = HandOf(me);
  board.Do(opponent, [mine](const Call&) { Duel::SendtoGrave(mine.GetFirst(), REASON_EFFECT); })
      .By(me)
      .Trigger(field)
      .Resolve();
  EXPECT_EQ(HandOf(me), hand);  // one sent, one drawn
  // The group still names the monster sent before, which is in the Graveyard already. So just one
  // card leaves the hand, and no second draw makes up for it this turn.
  board.SendToGrave(opponent, mine).Resolve();
  EXPECT_EQ(HandOf(me), hand - 1);
}

// The draw waits, as a delayed trigger, for the rest of the effect that sent the monster.
TEST(FieldSpellTriggers, AMonsterSentFromTheFieldDrawsAfterTheEffectGoesOn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kExtraKinds);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card mine = board.Place(me, LOCATION_MZONE);
  int hand = HandOf(me);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.SendToGraveAmidEffect(opponent, mine, after).By(me).Trigger(field).Resolve();
  // The monster came from the field, so the hand lost nothing and is one card up.
  EXPECT_EQ(HandOf(me), hand + 1);
}

TEST(FieldSpellTriggers, HighLevelsCannotBeDestroyedByEffectsAndTheirVictimsOwnerTakes1000) {
  Board board;
  board.Place(opponent, LOCATION_FZONE, kHighLevels);
  Card giant = board.Place(me, LOCATION_MZONE, {.level = 10, .attack = 3000});
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 9});
  // An effect cannot destroy the Level 10 monster, which then has to be there for the battle.
  board.Destroy(opponent, giant).Resolve();
  EXPECT_TRUE(giant.IsOnField());
  board.Attack(giant, small).Resolve();
  // 3000 against 1000 gives 2000 battle damage, and the player who lost the monster takes 1000
  // more: 5000 are left.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000 - 1000);
}

TEST(FieldSpellTriggers, TheHighLevelSpellSearchesWhenDestroyedOnTheField) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kHighLevels);
  Card divine = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DIVINE});
  board.Destroy(opponent, field).By(me).Trigger(field).Resolve();
  EXPECT_TRUE(divine.IsLocation(LOCATION_HAND));
  Board again;
  Card held = again.Place(me, LOCATION_HAND, kHighLevels);
  again.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DIVINE});
  // A Divine monster waits in the Deck here too, so what holds the search back is that the spell
  // was destroyed in the hand.
  again.Destroy(me, held).NeverOffering(held).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
}

// Whoever controls the spell, its search is declared from the Deck for no player.
TEST(FieldSpellTriggers, TheHighLevelSpellsSearchIsDeclaredForNoPlayer) {
  // All is set up for the opponent, so that the player who searches and the player named in the
  // declaration can be told apart.
  Board board({.turn_player = opponent});
  Card field = board.Place(opponent, LOCATION_FZONE, kHighLevels);
  Card divine = board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_DIVINE});
  board.Destroy(me, field)
      .By(opponent)
      .Trigger(field)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(divine.IsLocation(LOCATION_HAND) && divine.IsControler(opponent));
}

// The destroyed monster, the opponent's but mine to own, banishes itself from my Graveyard by the
// cost of its own trigger before the spell's link: the opponent, who controlled it, still takes
// the 1000.
TEST(FieldSpellTriggers, TheVictimsControllerTakes1000ThoughTheVictimMovedOn) {
  Board board;
  board.Place(me, LOCATION_FZONE, kHighLevels);
  Card giant = board.Place(me, LOCATION_MZONE, {.level = 10, .attack = 3000});
  // Owned by me but controlled by the opponent: when destroyed it goes to my Graveyard, which
  // parts owner from controller.
  Card taken = board.Place(opponent, LOCATION_MZONE, {.attack = 1000}, {.owner = me});
  board.BanishesItselfOn(taken, EVENT_BATTLE_DESTROYED, /*forced=*/true);
  board.Attack(giant, taken).Forced(taken).Resolve();
  // Makes sure the monster had really left the Graveyard, which is the whole point of the case.
  ASSERT_TRUE(taken.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000 - 1000);
}

}  // namespace
