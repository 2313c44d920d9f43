/*
 * Drives the Gladiator Beast cards and their support through scripted duels. Much of it turns on
 * two things: the summon value passed through Beast(), which decides whether arrival triggers
 * fire, and a flag under the monster's own passcode, which rotation and the summon from the hand
 * leave on what they bring out. For the effects at the end of battle, a test first resolves an
 * Attack, then moves to Main Phase 2, as the offer comes in between. Conditions that must still
 * hold at resolution are tried by changing the board in Meanwhile.
 */
#include "attacker_target.h"
#include "board.h"

namespace {

constexpr Passcode kDrawBeast = 16003979, kNameBeast = 2067935, kReviveBeast = 25924653,
                   kSearchBeast = 2619149, kPairBeast = 26582143, kSetBreaker = 29590752,
                   kFetcher = 3030892;
constexpr Passcode kNegator = 27346636, kTriple = 29357956, kEquip = 25407406, kBreak = 16990348,
                   kRevival = 20201255, kRecycle = 24285858, kSpellStop = 26834022,
                   kShelter = 28877100, kNamedMaterial = 78868776;

// Carries SET_GLADIATOR, the wider archetype, rather than SET_GLADIATOR_BEAST. It therefore serves
// both as valid material where any Gladiator will do and as a near miss where a Gladiator Beast is
// required.
Plain Gladiator(Race race = RACE_WARRIOR) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_GLADIATOR}, .race = race};
}

// Turns a plain number into the summon type that the summon is made with. Values 100 to 149 count
// as summons by a Gladiator Beast's effect, as the boundary test below shows, so the 100, 104 and
// 112 used elsewhere all qualify.
SummonOptions Beast(int value) { return {.type = static_cast<SummonType>(value)}; }

// A Gladiator Beast that battled goes back to the Deck and brings out another, which is marked.
TEST(Gladiator, RotationSwapsTheBattlerForAMarkedBeastOfAnotherName) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kSearchBeast);
  Card same = board.Place(me, LOCATION_DECK, kSearchBeast);
  Card other = board.Place(me, LOCATION_DECK, kPairBeast);
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  // The end of the Battle Phase falls inside this step, so the trigger is scripted on it and not
  // on the attack. Offering lists `other` alone: the copy with the battler's own name is left out.
  board.ToMainPhase2().Trigger(beast).Offering({other}).Choose(other).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  // The mark is a flag whose id is the passcode of the monster brought out, not that of the one
  // that rotated.
  EXPECT_TRUE(other.HasFlagEffect(kPairBeast));
}

TEST(Gladiator, RotationIsOptionalAndNeedsABattle) {
  {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
    board.Place(me, LOCATION_DECK, kPairBeast);
    board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    board.ToMainPhase2().Decline(beast).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
    Card other = board.Place(me, LOCATION_DECK, kPairBeast);
    board.Attack(beast).Resolve();  // a direct attack battles no monster
    board.ToMainPhase2().Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  }
}

// Offered at the end of the opponent's Battle Phase too; the Gladiator one takes any Gladiator.
TEST(Gladiator, RotationInTheOpponentsTurnAndTheWiderSet) {
  Board board({.turn_player = opponent});
  Card beast = board.Place(me, LOCATION_MZONE, kNameBeast, {.position = POS_FACEUP_DEFENSE});
  // Only a Gladiator, not a Gladiator Beast, and still a valid choice for this beast.
  Card gladiator = board.Place(me, LOCATION_DECK,
                               {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_GLADIATOR}});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), beast).Resolve();
  board.ToMainPhase2().Trigger(beast).Choose(gladiator).Resolve();
  EXPECT_TRUE(gladiator.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(gladiator.GetControler(), me);
}

// With every zone but its own taken, each rotation may start; the one that counts free zones
// without its own starts too when the Extra Monster Zone is all that is left after it.
TEST(Gladiator, RotationTakesTheZoneThatItsBattlerFrees) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kSearchBeast);
  // The battler and four others fill all five Main Monster Zones, so the newcomer fits only
  // because the battler leaves first.
  board.Fill(me, LOCATION_MZONE, 4);
  Card other = board.Place(me, LOCATION_DECK, kPairBeast);
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  board.ToMainPhase2().Trigger(beast).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, DrawBeastDiscardsABeastToDrawTwo) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kDrawBeast);
  Card discard = board.Place(me, LOCATION_HAND, kNameBeast);
  board.Place(me, LOCATION_HAND, {});  // not a Gladiator Beast
  board.Fill(me, LOCATION_DECK, 3);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Choose(discard).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  // The count was taken with both cards in hand; one is discarded and two are drawn, so the net is
  // one more. The beast itself came from the Deck and does not enter into it.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// Only a summon of a Gladiator Beast effect sets off the arrival triggers.
TEST(Gladiator, ArrivalTriggersNeedAGladiatorBeastSummon) {
  // 99 and 150 are the nearest values outside the range, 100 and 149 its two ends.
  for (auto [value, offered] : {std::pair(99, false), {100, true}, {149, true}, {150, false}}) {
    Board board;
    Card beast = board.Place(me, LOCATION_DECK, kDrawBeast);
    board.Place(me, LOCATION_HAND, kNameBeast);
    board.Fill(me, LOCATION_DECK, 3);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (offered) {
      // The hand ends up the same in every case, so the Decline step is what tells them apart: it
      // needs an offer to refuse.
      board.SummonByEffect(beast, Beast(value)).Decline(beast).Resolve();
    } else {
      board.SummonByEffect(beast, Beast(value)).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand) << value;
  }
}

TEST(Gladiator, NameBeastBanishesAGladiatorAndTakesItsOriginalName) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kNameBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.Place(me, LOCATION_GRAVE, {});                // not a Gladiator
  board.Place(opponent, LOCATION_GRAVE, kDrawBeast);  // not mine
  board.SummonByEffect(beast, Beast(112)).Trigger(beast).Offering({fallen}).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(beast.IsCode(kSearchBeast));
  board.EndTurn().Resolve();
  EXPECT_TRUE(beast.IsCode(kNameBeast));
}

TEST(Gladiator, NameBeastKeepsItsNameWhenTheTargetLeft) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kNameBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  // With the target back in the hand at resolution, there is no banished monster whose name could
  // be taken.
  board.SummonByEffect(beast, Beast(112))
      .Trigger(beast)
      .Meanwhile([&] { Duel::SendtoHand(fallen, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(beast.IsCode(kNameBeast));
}

TEST(Gladiator, NameBeastTurnedFaceDownStillBanishesButKeepsItsName) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kNameBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(112))
      .Trigger(beast)
      .Meanwhile([&] { Duel::ChangePosition(beast, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_REMOVED));
  // Turned back up first, so that the name is read from a face-up card.
  Duel::ChangePosition(beast, POS_FACEUP_ATTACK);
  EXPECT_TRUE(beast.IsCode(kNameBeast));
}

TEST(Gladiator, ReviveBeastRevivesNegatedAndTiesTheMonsterToItself) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kReviveBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Resolve();
  ASSERT_TRUE(fallen.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(fallen.GetControler(), me);
  EXPECT_TRUE(fallen.IsDisabled());
  EXPECT_FALSE(fallen.HasFlagEffect(kSearchBeast));  // revived, not marked
  // The tie runs from the reviver to the revived: when the reviver is destroyed, the other goes
  // into the Deck.
  board.Destroy(opponent, beast).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_DECK));
}

TEST(Gladiator, ReviveBeastLeavingAfterTheRevivedMonsterMovesNothing) {
  Board board;
  Card beast = board.Place(me, LOCATION_DECK, kReviveBeast);
  Card fallen = board.Place(me, LOCATION_GRAVE, kSearchBeast);
  board.SummonByEffect(beast, Beast(104)).Trigger(beast).Resolve();
  // The opposite order from the test above: the revived monster is already in the Graveyard when
  // the reviver goes, and it must not be pulled into the Deck from there.
  board.Destroy(opponent, fallen).Resolve();
  board.Destroy(opponent, beast).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
}

// A revived Search Beast bears no mark and so finds nothing; a Pair Beast's pair are both marked.
TEST(Gladiator, SearchAfterABattleWinNeedsTheMark) {
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    Card searcher = board.Place(me, LOCATION_HAND, kSearchBeast);
    Card wanted = board.Place(me, LOCATION_DECK, kDrawBeast);
    board.Place(me, LOCATION_DECK, {});  // not a Gladiator Beast
    // The pair activates from the hand, and the partner chosen there is shown to the opponent.
    // Both then arrive, each with a flag under its own passcode.
    board.Activate(pair).Choose(searcher).Resolve();
    ASSERT_TRUE(pair.IsLocation(LOCATION_MZONE) && searcher.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(board.WasShown(searcher, opponent));
    EXPECT_TRUE(pair.HasFlagEffect(kPairBeast) && searcher.HasFlagEffect(kSearchBeast));
    board.Attack(searcher, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
        .Trigger(searcher)
        .Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
  {
    Board board;
    Card searcher = board.Place(me, LOCATION_DECK, kSearchBeast);
    Card wanted = board.Place(me, LOCATION_DECK, kDrawBeast);
    // A value of 104 passes for a Gladiator Beast's summon but leaves no flag. The flag, not the
    // value, is what the search after battle asks for.
    board.SummonByEffect(searcher, Beast(104)).Resolve();
    board.Attack(searcher, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
}

TEST(Gladiator, PairBeastOncePerTurnNeedsTwoZonesAndAnUnrevealedPartner) {
  {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, kPairBeast);
    Card second = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, kDrawBeast);
    board.Place(me, LOCATION_HAND, kSearchBeast);
    board.Activate(first).Choose(second).Resolve();
    // both arrived; the copies' searches find nothing here
    EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
    // A third copy, with partners still in hand and three zones free, so it is the turn limit that
    // stands in its way.
    Card third = board.Place(me, LOCATION_HAND, kPairBeast);
    EXPECT_FALSE(board.CanActivate(third));
  }
  // Both cards leave the hand for the field, so two zones are needed: 3 filled leaves two, 4
  // filled leaves one.
  for (auto [filled, offered] : {std::pair(3, true), {4, false}}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, filled);
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, kSearchBeast);
    EXPECT_EQ(board.CanActivate(pair), offered) << filled;
  }
  {
    Board board;
    Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
    board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR}});
    EXPECT_FALSE(board.CanActivate(pair));
  }
}

TEST(Gladiator, PairBeastSummonsNothingWhenThePartnerLeftTheHand) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPairBeast);
  Card partner = board.Place(me, LOCATION_HAND, kSearchBeast);
  board.Activate(pair)
      .Choose(partner)
      .Meanwhile([&] { Duel::SendtoGrave(partner, REASON_EFFECT); })
      .Resolve();
  // The two are summoned together or not at all; with the partner gone, the activating card stays
  // in the hand too.
  EXPECT_TRUE(pair.IsLocation(LOCATION_HAND));
}

TEST(Gladiator, PairBeastSearchesAGladiatorSpellOrTrapOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_DECK, kPairBeast);
  Card second = board.Place(me, LOCATION_DECK, kPairBeast);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_GLADIATOR}});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GLADIATOR}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // not a Gladiator
  board.SummonByEffect(first, Beast(100))
      .Trigger(first)
      .Offering({trap, spell})
      .Choose(trap)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  // The Spell is still in the Deck for the second copy to find, which makes its silence the work
  // of the turn limit.
  board.SummonByEffect(second, Beast(100)).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

TEST(Gladiator, SetBreakerMustDestroyASetCardOutsideTheFieldZone) {
  Board board;
  Card breaker = board.Place(me, LOCATION_DECK, kSetBreaker);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
              {.position = POS_FACEDOWN});
  // Forced marks a trigger that its controller cannot turn down. The face-up Trap and the
  // face-down Field Spell must be missing from the offer, which leaves one target.
  board.SummonByEffect(breaker, Beast(100)).Forced(breaker).Offering({set}).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
}

// With no Set card to target, it still declares a destruction: of no cards, count 0.
TEST(Gladiator, SetBreakerDeclaresADestructionOfNoneWithoutATarget) {
  Board board;
  Card breaker = board.Place(me, LOCATION_DECK, kSetBreaker);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.SummonByEffect(breaker, Beast(100))
      .Forced(breaker)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DESTROY);
        // Asserted before use, since dereferencing an empty optional is undefined. A failed ASSERT
        // returns from this lambda only, not from the test.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->count, 0);
        EXPECT_TRUE(info->cards.empty());
      })
      .Resolve();
}

TEST(Gladiator, SetBreakerSparesATargetTurnedFaceUp) {
  Board board;
  Card breaker = board.Place(me, LOCATION_DECK, kSetBreaker);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The target has to be Set still at resolution, not just when it was chosen.
  board.SummonByEffect(breaker, Beast(100))
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEUP); })
      .Resolve();
  EXPECT_TRUE(set.IsOnField());
}

// At the end of its own Battle Phase it discards, or goes back to the Deck.
TEST(Gladiator, SetBreakerPaysForItsBattle) {
  // Yes pays with the discard and keeps the breaker, No sends the breaker to the Deck, so exactly
  // one of the two cards moves.
  for (bool discard : {true, false}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kSetBreaker);
    Card card = board.Place(me, LOCATION_HAND, {});
    board.Attack(breaker, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    if (discard) {
      board.ToMainPhase2().Yes().Resolve();
    } else {
      board.ToMainPhase2().No().Resolve();
    }
    EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), discard);
    EXPECT_EQ(breaker.IsLocation(LOCATION_DECK), !discard);
  }
  // Battling in the opponent's turn costs nothing: no answer is scripted and the breaker stays.
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_MZONE, kSetBreaker, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), breaker).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, FetcherSummonsASmallGladiatorWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card fetcher = board.Place(me, LOCATION_MZONE, kFetcher);
  // Shares the archetype, so its Level of 5 is what keeps it out of the offer.
  Card big = board.Place(me, LOCATION_DECK,
                         {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR}, .level = 5});
  Card small = board.Place(me, LOCATION_DECK, kDrawBeast);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fetcher)
      .Trigger(fetcher)
      .Offering({small})
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(big.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(small.HasFlagEffect(kDrawBeast));
}

// Out of the Extra Deck only by shuffling its materials back; from the Graveyard, by any effect.
TEST(Gladiator, ContactFusionsShuffleTheirMaterialsBack) {
  Board board;
  Card triple = board.Place(me, LOCATION_EXTRA, kTriple);
  Group materials = board.Fill(me, LOCATION_MZONE, 2, Gladiator());
  board.Place(me, LOCATION_MZONE, {});  // not a Gladiator
  // An effect may not take it from the Extra Deck, and with two Gladiators on the field its own
  // summon is refused as well. The kDrawBeast added next is the third material.
  board.SummonByEffect(triple).Resolve();
  EXPECT_TRUE(triple.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.CanSpecialSummon(triple));
  materials.AddCard(board.Place(me, LOCATION_MZONE, kDrawBeast));
  board.SpecialSummon(triple).Choose(materials).Resolve();
  ASSERT_TRUE(triple.IsLocation(LOCATION_MZONE));
  for (Card material : materials) EXPECT_TRUE(material.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(materials.GetFirst(), opponent));
  board.Destroy(opponent, triple).Resolve();
  board.SummonByEffect(triple).Resolve();
  EXPECT_TRUE(triple.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, NegatorNeedsItsNamedMaterial) {
  Board board;
  Card negator = board.Place(me, LOCATION_EXTRA, kNegator);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, Gladiator());
  EXPECT_FALSE(board.CanSpecialSummon(negator));
  // Takes a card out of the group only, not off the field. The count of three is restored when the
  // named monster is added, so the name is what makes the difference.
  materials.RemoveCard(materials.GetFirst());
  materials.AddCard(board.Place(me, LOCATION_MZONE, kNamedMaterial));
  board.SpecialSummon(negator).Choose(materials).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, NegatorDiscardsToNegateASpellOrTrapCard) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card discard = board.Place(me, LOCATION_HAND, {});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // The opening link gets a monster's type, which the negator does not answer; the Trap chained to
  // it is the link that gets negated. Without the negation the opponent would stand at 8100.
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_MONSTER)
      .By(opponent)
      .Respond(trap)
      .By(me)
      .Respond(negator)
      .Choose(discard)
      .Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Gladiator, NegatorLetsAMonsterEffectAndAnEmptyHandPass) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // A card to discard, so that the negator could pay; it is not offered because the link is a
  // monster's effect.
  board.Place(me, LOCATION_HAND, {});
  board.Do(opponent, [](const Call&) {})
      .By(opponent)
      .Respond(quick)
      .NeverOffering(negator)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Gone from the field or turned face-down by resolution, it negates nothing; the cost stays paid.
TEST(Gladiator, NegatorGoneOrFaceDownByResolutionNegatesNothing) {
  for (bool face_down : {false, true}) {
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card discard = board.Place(me, LOCATION_HAND, {});
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board
        .Do(
            opponent, [](const Call&) {}, TYPE_MONSTER)
        .By(opponent)
        .Respond(trap)
        .By(me)
        .Respond(negator)
        .Choose(discard)
        .Meanwhile([&] {
          if (face_down) {
            Duel::ChangePosition(negator, POS_FACEDOWN_DEFENSE);
          } else {
            Duel::SendtoHand(negator, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
    // 8000 plus the Trap's 100 shows that its recovery went through.
    EXPECT_EQ(Duel::GetLP(opponent), 8100) << face_down;
  }
}

TEST(Gladiator, TripleLocksTheOpponentWhileItBattlesAndSurvives) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  bool locked = false;
  Card probe = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  // The probe's own recovery is replaced by a look at the lock, taken in mid-battle. The lambda
  // holds `locked` by reference, which works because the play resolves while this test is still
  // running.
  probe.GetActivateEffect().SetOperation([&locked](const Call&) {
    locked = static_cast<bool>(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
  });
  // The probe is chained only once Duel::GetAttacker() yields a card, that is, while the attack is
  // under way; the last check, made after the play, finds the lock gone.
  board.Attack(triple, defender)
      .RespondWhen([] { return static_cast<bool>(Duel::GetAttacker()); }, probe)
      .Resolve();
  EXPECT_TRUE(locked);
  EXPECT_TRUE(triple.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
}

// Banished and returned by the cost of its own trigger as it attacks or is attacked, the card is a
// new card outside the battle, though the battle still names it: the opponent may answer.
TEST(Gladiator, TripleThatCameBackANewCardLocksNothing) {
  for (bool attacks : {true, false}) ExpectNoLockOnceItCameBack(kTriple, attacks);
}

TEST(Gladiator, TripleTakenInItsBattleLocksNoOne) {
  for (bool attacks : {true, false}) ExpectNoLockOnceItWasTaken(kTriple, attacks);
}

TEST(Gladiator, TripleRotatesIntoTwoMarkedGladiators) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple);
  Card first = board.Place(me, LOCATION_DECK, kSearchBeast);
  Card second = board.Place(me, LOCATION_DECK, kSearchBeast);
  board.Attack(triple, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  // The two newcomers may share a name, and each is flagged. Being an Extra Deck monster, the
  // triple goes back there rather than into the Main Deck.
  board.ToMainPhase2().Trigger(triple).Resolve();
  EXPECT_TRUE(triple.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.HasFlagEffect(kSearchBeast) && second.HasFlagEffect(kSearchBeast));
}

// In a Main Monster Zone its own zone counts; in an Extra Monster Zone two others must be free.
TEST(Gladiator, TripleRotationCountsTheZoneItFrees) {
  // With the triple in a Main Monster Zone and 3 others there, one zone is free and its own makes
  // two; with 4 others its own is the only one. From the Extra Monster Zone its own does not help:
  // 3 others leave two free zones, 4 leave one.
  for (auto [extra_zone, filled, offered] :
       {std::tuple(false, 3, true), {false, 4, false}, {true, 3, true}, {true, 4, false}}) {
    Board board;
    Card triple = board.Place(me, extra_zone ? LOCATION_EMZONE : LOCATION_MZONE, kTriple);
    board.Fill(me, LOCATION_MZONE, filled);
    board.Fill(me, LOCATION_DECK, 2, Gladiator());
    board.Attack(triple, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    if (offered) {
      board.ToMainPhase2().Decline(triple).Resolve();
    } else {
      board.ToMainPhase2().Resolve();
    }
    EXPECT_TRUE(triple.IsOnField());
  }
}

TEST(Gladiator, EquipComesBackWhenItsMonsterReturnsToTheDeck) {
  for (bool shuffled : {true, false}) {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
    Card equip = board.Place(me, LOCATION_HAND, kEquip);
    board.Activate(equip).Choose(beast).Resolve();
    EXPECT_EQ(beast.GetAttack(), 1900);
    // Only a return to the Deck gives the equip card back; when its monster is destroyed, it does
    // not reach the hand.
    if (shuffled) {
      board
          .Do(opponent,
              [&](const Call&) { Duel::SendtoDeck(beast, SEQ_DECKSHUFFLE, REASON_EFFECT); })
          .Resolve();
    } else {
      board.Destroy(opponent, beast).Resolve();
    }
    EXPECT_EQ(equip.IsLocation(LOCATION_HAND), shuffled);
  }
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  // Neither candidate will do: one is face-up but no Gladiator Beast, the other is one but
  // face-down.
  board.Place(me, LOCATION_MZONE, {});
  board.Place(opponent, LOCATION_MZONE, kDrawBeast, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(equip));
}

TEST(Gladiator, BreakTargetsAsManyCardsAsNamesOfGladiators) {
  // Two copies of one name count once, so 1 target; three names give 3. The face-down monster
  // would raise the first case to 2 if it counted.
  for (auto [names, most] : {std::pair(std::vector{kDrawBeast, kDrawBeast}, 1),
                             {std::vector{kDrawBeast, kNameBeast, kSearchBeast}, 3}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kBreak);
    for (Passcode name : names) board.Place(me, LOCATION_MZONE, name);
    board.Place(me, LOCATION_MZONE, kSearchBeast, {.position = POS_FACEDOWN_DEFENSE});
    Group targets = board.Fill(opponent, LOCATION_MZONE, most);
    Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // Swaps one of the opponent's cards for mine, keeping the size at `most`. In the first case
    // the group is then my card alone, in the second it spans both fields.
    targets.RemoveCard(targets.GetFirst());
    targets.AddCard(mine);
    board.Activate(trap).Choose(targets).Resolve();
    for (Card target : targets) EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBreak);
  board.Place(me, LOCATION_MZONE, kDrawBeast, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {});
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(Gladiator, BreakSparesATargetTurnedFaceDownOrGone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBreak);
  board.Place(me, LOCATION_MZONE, kDrawBeast);
  board.Place(me, LOCATION_MZONE, kNameBeast);
  board.Place(me, LOCATION_MZONE, kSearchBeast);
  Group targets = board.Fill(opponent, LOCATION_MZONE, 3);
  // Three names allow three targets, and at resolution each is judged by itself: one turned
  // face-down stays, one gone to the hand is left there, the third is destroyed.
  board.Activate(trap)
      .Choose(targets)
      .Meanwhile([&] {
        Duel::ChangePosition(targets[0], POS_FACEDOWN_DEFENSE);
        Duel::SendtoHand(targets[1], REASON_EFFECT);
      })
      .Resolve();
  EXPECT_TRUE(targets[0].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(targets[1].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(targets[2].IsLocation(LOCATION_GRAVE));
}

TEST(Gladiator, RevivalNeedsATypeThatNoFaceUpMonsterOfYoursHas) {
  // A face-up Beast of mine rules out reviving a Beast; the same monster face-down does not.
  for (auto [position, offered] :
       {std::pair(POS_FACEUP_ATTACK, false), {POS_FACEDOWN_DEFENSE, true}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRevival);
    board.Place(me, LOCATION_GRAVE, Gladiator(RACE_BEAST));
    board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST}, {.position = position});
    board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR});
    EXPECT_EQ(board.CanActivate(spell), offered);
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  Card fallen = board.Place(me, LOCATION_GRAVE, Gladiator(RACE_BEAST));
  Card held = board.Place(me, LOCATION_HAND, Gladiator(RACE_FISH));
  // The Deck is no source: the offer below lists the one in the Graveyard and the one in hand.
  board.Place(me, LOCATION_DECK, Gladiator(RACE_FISH));
  board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});  // not a Gladiator
  board.Activate(spell).Offering({fallen, held}).Choose(fallen).Resolve();
  ASSERT_TRUE(fallen.IsLocation(LOCATION_MZONE));
  // The protection is read back as a single effect on the revived monster; the size is asserted
  // before front(), which needs a non-empty vector.
  std::vector<Effect> guard = fallen.GetCardEffect(EFFECT_INDESTRUCTABLE_BATTLE);
  ASSERT_EQ(guard.size(), 1u);
  EXPECT_EQ(guard.front().GetDescription(), aux::SystemString(3000));
  board.Attack(fallen, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_MZONE));
}

TEST(Gladiator, RecycleReturnsThreeBeastsAndDraws) {
  Board board({.deck = 1});
  Card spell = board.Place(me, LOCATION_HAND, kRecycle);
  Group beasts =
      board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR_BEAST}});
  Card gladiator = board.Place(me, LOCATION_GRAVE, Gladiator());  // not a Gladiator Beast
  EXPECT_FALSE(board.CanActivate(spell));
  // Brings the beasts to three. As it belongs to the Extra Deck it returns there, which is why
  // that pile counts 1 at the end.
  beasts.AddCard(board.Place(me, LOCATION_GRAVE, kTriple));
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Resolve();
  // After the return the Deck holds three cards, its one original and two beasts, so the draw may
  // take this very beast.
  EXPECT_TRUE(beasts.GetFirst().IsLocation(LOCATION_DECK) ||
              beasts.GetFirst().IsLocation(LOCATION_HAND));
  EXPECT_TRUE(gladiator.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // the spell went, a card came
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), 1);
}

TEST(Gladiator, RecycleDoesNothingWhenATargetLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecycle);
  Group beasts =
      board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_MONSTER, .setcodes = {SET_GLADIATOR_BEAST}});
  // One missing target stops the whole effect, so the two that remain are not returned either.
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(beasts.GetFirst(), POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);  // two beasts and the spell
}

TEST(Gladiator, SpellStopShufflesABeastToNegateASpell) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSpellStop);
  Card beast = board.Place(me, LOCATION_HAND, kDrawBeast);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  // The beast is shown and shuffled away as part of resolving, not as a cost; the last case of the
  // next test depends on that.
  board.Do(me, [](const Call&) {}).By(opponent).Respond(spell).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(beast, opponent));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Gladiator, SpellStopNeedsABeastInHandAtResolution) {
  {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSpellStop);
    board.Place(me, LOCATION_HAND, Gladiator());  // not a Gladiator Beast
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
    board.Do(me, [](const Call&) {}).By(opponent).Respond(spell).NeverOffering(trap).Resolve();
  }
  {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSpellStop);
    board.Place(me, LOCATION_HAND, kDrawBeast);
    Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board.Do(me, [](const Call&) {}).By(opponent).Respond(quick).NeverOffering(trap).Resolve();
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSpellStop);
  Card beast = board.Place(me, LOCATION_HAND, kDrawBeast);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  // The Trap could be activated, but the beast it would shuffle is gone when it resolves, so the
  // Spell goes through and pays out its 100.
  board.Do(me, [](const Call&) {})
      .By(opponent)
      .Respond(spell)
      .By(me)
      .Respond(trap)
      .Meanwhile([&] { Duel::SendtoGrave(beast, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Gladiator, ShelterGuardsTheTurnAndGoesUnderTheDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kShelter);
  EXPECT_FALSE(board.CanActivate(trap));
  Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
  // Sequence 0 is the bottom of the Deck.
  EXPECT_EQ(trap.GetSequence(), 0);
  // Placed after the Trap resolved and no Gladiator, yet covered: the guard lies on the turn, not
  // on the monsters present at the time. Unguarded, it would be destroyed and cost me 2900.
  Card late = board.Place(me, LOCATION_MZONE, {.attack = 100});
  board.Attack(late, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  EXPECT_TRUE(late.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
}

// Gone from the field before it resolved, it stays where it went, and the turn is still guarded.
TEST(Gladiator, ShelterOffTheFieldStillGuards) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kShelter);
  Card beast = board.Place(me, LOCATION_MZONE, kDrawBeast);
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  board.Attack(beast, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

}  // namespace

// The fetcher's summon from the Deck is declared for no player, whoever uses it: here its user is
// the opponent.
TEST(Gladiator, TheFetchersSummonIsDeclaredForNoPlayer) {
  Board board;
  Card fetcher = board.Place(opponent, LOCATION_MZONE, kFetcher);
  board.Place(opponent, LOCATION_DECK, kDrawBeast);
  // The opponent's fetcher is run over by 3000 ATK in my turn, and Inspect reads what its trigger
  // declared before it resolves: one Special Summon from the Deck, under PLAYER_0.
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), fetcher)
      .Trigger(fetcher)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}
