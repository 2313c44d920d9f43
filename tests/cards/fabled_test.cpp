/*
 * Exercises the Fabled cards together, since many of them work by discarding or by reacting to a
 * discard. The tests script chains on a Board and pin down which move counts as a discard, what is
 * offered, and what still happens when a card moves while its effect waits. Battle tests often
 * read a temporary ATK from inside the damage calculation, or work it out from the damage dealt,
 * because the gain is gone once the battle ends. Turn limits are checked by restoring the other
 * conditions first, so that a refusal can be put down to the limit.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBattler = 12235475, kReturner = 18282103, kReviver = 19439119,
                   kSynchro = 21281085, kField = 22555834, kSearcher = 24040093, kDrawer = 26704411,
                   kSummoner = 29905795;

// Level 4 matters to the reviver, which accepts this monster but not the Level 5 one in its test.
const Plain kSmall = {.setcodes = {SET_FABLED}, .level = 4};

TEST(Fabled, TheReturnerAnswersOnlyADiscard) {
  {  // discarded by the summoner: it comes back stronger, and is banished when it leaves
    Board board;
    Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
    Card returner = board.Place(me, LOCATION_HAND, kReturner);
    // The summoner discards the returner as the one other Fabled monster in hand. The returner's
    // trigger is scripted as Forced, because it is mandatory and its player is not asked whether
    // to use it.
    board.Activate(summoner).Forced(returner).Resolve();
    EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(summoner.IsControler(me));
    ASSERT_TRUE(returner.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(returner.IsControler(me));
    EXPECT_EQ(returner.GetAttack(), 1200 + 200);
    board.Destroy(opponent, returner).Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED));
  }
  {  // sent by the searcher's cost and by the battler's: no discard
    Board board;
    // The searcher can be activated only with a face-up Fabled monster on the field, so this one
    // has to be here first.
    board.Place(me, LOCATION_MZONE, kSmall);
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card returner = board.Place(me, LOCATION_DECK, kReturner);
    board.Place(me, LOCATION_DECK, kSearcher);
    // The second searcher in the Deck is Fabled too, but the offer must list the returner alone:
    // the search does not find another copy of the searcher.
    board.Activate(searcher).Offering({returner}).Choose(returner).Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(returner, opponent));
    Card battler = board.Place(me, LOCATION_MZONE, kBattler);
    // The battler pays by sending the returner from the hand to the Graveyard. No Forced step
    // follows, and the returner must stay there, since being sent is not the same as being
    // discarded.
    board.Attack(battler, board.Place(opponent, LOCATION_MZONE, {.attack = 1800}))
        .Respond(battler)
        .Choose(returner)
        .Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Fabled, TheSearcherNeedsAFaceUpFabledMonster) {
  // Both passes use the same monster and a Deck that holds a card to find; only the position
  // differs, so face-down must be the reason for the refusal.
  for (auto [lying, offered] :
       {std::pair(Lying{}, true), {Lying{.position = POS_FACEDOWN_DEFENSE}, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kSmall, lying);
    board.Place(me, LOCATION_DECK, kSmall);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kSearcher)), offered);
  }
}

TEST(Fabled, TheSummonerDiscardsTheOnlyOtherFabledMonsterUnasked) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  board.Place(me, LOCATION_HAND, {.level = 4});  // not Fabled
  // The hand now holds another monster, but not a Fabled one, so there is nothing the summoner
  // could discard.
  EXPECT_FALSE(board.CanActivate(summoner));
  Card other = board.Place(me, LOCATION_HAND, kSmall);
  board.Activate(summoner).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsReason(REASON_DISCARD));
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));

  Board two;  // with a choice, it is mine
  Card chooser = two.Place(me, LOCATION_HAND, kSummoner);
  Card kept = two.Place(me, LOCATION_HAND, kSmall), dropped = two.Place(me, LOCATION_HAND, kSmall);
  two.Activate(chooser).Choose(dropped).Resolve();
  EXPECT_TRUE(dropped.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));

  // The summoner leaves the hand while its effect waits. The discard is made all the same, and the
  // summon does not follow the card into the Deck.
  Board moved;
  Card gone = moved.Place(me, LOCATION_HAND, kSummoner);
  Card fodder = moved.Place(me, LOCATION_HAND, kSmall);
  moved.Activate(gone)
      .Meanwhile([gone] { Duel::SendtoDeck(gone, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(gone.IsLocation(LOCATION_DECK));
}

TEST(Fabled, TheReviverDiscardedForTheDrawSummonsASmallFabledMonster) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card small = board.Place(me, LOCATION_GRAVE, kSmall);
  // One Level too high: the offer below must list the Level 4 monster only.
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_FABLED}, .level = 5});
  // Counted with the reviver already in hand. Discarding it takes one away and the draw gives one
  // back, so the count must come out the same.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(drawer, board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .Trigger(drawer)
      .Forced(reviver)
      .Offering({small})
      .Choose(small)
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // one discarded, one drawn

  // With nothing to revive it still resolves; the draw can also be declined.
  Board none;
  Card declined = none.Place(me, LOCATION_MZONE, kDrawer);
  Card kept = none.Place(me, LOCATION_HAND, kReviver);
  none.Attack(declined, none.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .Decline(declined)
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  Card alone = none.Place(me, LOCATION_HAND, kReviver);
  // A direct discard by an effect starts the forced trigger without the drawer. The Graveyard
  // holds nothing but the reviver itself, which must not be summoned by its own effect.
  none.Do(me, [alone](const Call&) { Duel::SendtoGrave(alone, REASON_EFFECT | REASON_DISCARD); })
      .Forced(alone)
      .Resolve();
  EXPECT_TRUE(alone.IsLocation(LOCATION_GRAVE));
}

TEST(Fabled, TheBattlerGainsAttackOncePerDamageCalculation) {
  Board board;
  Card battler = board.Place(me, LOCATION_MZONE, kBattler);
  // Two cards, so that one is left after the cost and a second gain could still have been paid
  // for.
  board.Fill(me, LOCATION_HAND, 2);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(battler, target).Respond(battler).ChooseAny().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  // The gain lifts 1400 to 2000, which beats 1800 by 200 and leaves the opponent at 7800. Without
  // it the battler would have lost the battle.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (1400 + 600 - 1800));
  EXPECT_EQ(battler.GetAttack(), 1400);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Fabled, ABattlerThatLeftTheFieldBeforeItsGainResolvesGainsNothing) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card battler = board.Place(me, LOCATION_MZONE, kBattler);
    board.Fill(me, LOCATION_HAND, 1);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    // Resolving under the battler's link, it sees the battler's ATK before the damage calculation
    // ends.
    int seen = 0;
    // A probe that writes down the battler's ATK when it resolves. The two flags allow it in the
    // Damage Step and during damage calculation, the window in which the gain exists.
    Card look = board.PlaceQuick(
        me, TYPE_MONSTER, Action{.operation = [&](const Call&) { seen = battler.GetAttack(); }},
        EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
    // The order of the responses matters. The probe goes on the chain first and the battler
    // answers it, so the battler's link resolves first and the probe then sees its result. The
    // phase condition holds the probe back until damage calculation.
    board.Attack(battler, target)
        .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, look)
        .Respond(battler)
        .ChooseAny()
        .Meanwhile([&] {
          if (place == LOCATION_HAND)
            Duel::SendtoHand(battler, REASON_EFFECT);
          else
            Duel::SendtoGrave(battler, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(battler.IsLocation(place));
    // The counter started at 0, so finding the base ATK here also proves that the probe resolved.
    EXPECT_EQ(seen, battler.GetBaseAttack());
  }
}

// Banished and returned while its gain waits, the battler is a new card out of the battle; the gain
// asks nothing of where the card is, and still comes for that damage calculation.
TEST(Fabled, ABattlerBanishedAndReturnedBeforeItsGainResolvesStillGains) {
  Board board;
  Card battler = board.Place(me, LOCATION_MZONE, kBattler);
  board.Fill(me, LOCATION_HAND, 1);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  int seen = 0;
  Card look = board.PlaceQuick(
      me, TYPE_MONSTER, Action{.operation = [&](const Call&) { seen = battler.GetAttack(); }},
      EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  board.Attack(battler, target)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, look)
      .Respond(battler)
      .ChooseAny()
      .Meanwhile([&] { BanishAndReturn(battler); })
      .Resolve();
  EXPECT_TRUE(battler.IsLocation(LOCATION_MZONE));
  // The gain reaches the returned card: 1400 + 600 = 2000. The target has only 1800 but survives,
  // because the battler is no longer part of the battle.
  EXPECT_EQ(seen, battler.GetBaseAttack() + 600);
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

// Banished and returned by the cost of its own trigger at the start of damage calculation, as the
// attacker or as the attacked monster, the battler is a new card out of the battle, though the
// battle still names it: it is offered no gain.
TEST(Fabled, ABattlerThatCameBackANewCardIsOfferedNoGain) {
  for (bool attacking : {true, false}) {
    SCOPED_TRACE(attacking ? "attacker" : "attacked");
    Board board({.turn_player = attacking ? me : opponent});
    Card battler = board.Place(me, LOCATION_MZONE, kBattler);
    board.Fill(me, LOCATION_HAND, 1);
    Card rival = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
    // The move is the cost of a forced trigger at the start of damage calculation, so it is over
    // before the battler's own effect could be offered.
    board.MovesItselfOn(battler, EVENT_PRE_DAMAGE_CALCULATE, BanishAndReturnItself,
                        /*forced=*/true);
    (attacking ? board.Attack(battler, rival) : board.Attack(rival, battler))
        .Forced(battler)
        .NoLongerOffering(battler)
        .Resolve();
    EXPECT_TRUE(battler.IsLocation(LOCATION_MZONE));
    // The card that would have paid for the gain is still in hand.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
}

TEST(Fabled, TheFieldSpellBoostsAnAttackerByTheHandsDifference) {
  struct Case {
    int own, theirs;
    bool direct;
    int attack;
  };
  // The boost is 200 for each card by which the opponent's hand is larger: 1 against 4 gives 3 *
  // 200 = 600. Equal hands give nothing, and neither does a direct attack, even with a difference
  // of 4.
  for (Case row :
       {Case{1, 4, false, 1800 + 600}, Case{3, 3, false, 1800}, Case{0, 4, true, 1800}}) {
    SCOPED_TRACE(row.own * 10 + row.theirs);
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    board.Fill(me, LOCATION_HAND, row.own);
    board.Fill(opponent, LOCATION_HAND, row.theirs);
    // An empty Card as the target makes the attack a direct one.
    Card target = row.direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(drawer, target).Resolve();
    // The target has 0 ATK, so the damage equals the attacker's full ATK: 8000 - 2400 = 5600 in
    // the first row.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - row.attack);  // the damage shows the ATK it had
    EXPECT_EQ(drawer.GetAttack(), 1800);
  }
}

// The Fabled attacker, or the monster it attacks, banished and put back during damage calculation
// is a new card out of the battle: no attacker with an attack target is left, and no gain for the
// rest of that window.
TEST(Fabled, TheFieldSpellRaisesNoAttackerOnceEitherCameBackANewCard) {
  for (bool attacker_moves : {true, false}) {
    SCOPED_TRACE(attacker_moves ? "the attacker moved" : "the attack target moved");
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card attacker = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FABLED}, .attack = 1000});
    Card holder = board.Place(me, LOCATION_MZONE);
    // My hand stays empty, so a boost would be worth 3 * 200 and the attacker would read 1600. The
    // expected 1000 therefore shows that none applied.
    board.Fill(opponent, LOCATION_HAND, 3);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    EXPECT_EQ(ReadOnceMovedAtDamageCalculation(board, attacker, target, holder,
                                               attacker_moves ? attacker : target,
                                               [&] { return attacker.GetAttack(); }),
              1000);
  }
}

TEST(Fabled, TheFieldSpellMillsOnActivationOnceATurn) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card milled = board.Place(me, LOCATION_DECK, kSmall);
  board.Place(me, LOCATION_DECK, kSmall);
  board.Place(me, LOCATION_DECK, {.level = 4});
  // Yes accepts the optional mill that comes with activating the card. The Deck holds two Fabled
  // cards, so the one to send has to be chosen.
  board.Activate(field).Yes().Choose(milled).Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
  Duel::SendtoGrave(field, REASON_RULE);
  // A Fabled card is still in the Deck and the first copy has left the field. The limit bars the
  // activation of another copy, not just its mill.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField)));
}

TEST(Fabled, TheFieldSpellRecoversAfterTwoDiscards) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card small = board.Place(me, LOCATION_GRAVE, kSmall);
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  Card first = board.Place(me, LOCATION_HAND);
  // The cost is two cards and the hand holds one. With exactly two below, both are discarded
  // without a choice.
  EXPECT_FALSE(board.CanActivate(field));
  Card second = board.Place(me, LOCATION_HAND);
  board.Activate(field).Offering({small}).Choose(small).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(small, opponent));
  // Cards for the cost and a Fabled card to recover are supplied again, so the refusal comes from
  // the turn limit.
  board.Fill(me, LOCATION_HAND, 2);
  board.Place(me, LOCATION_GRAVE, kSmall);
  EXPECT_FALSE(board.CanActivate(field));
}

TEST(Fabled, TheSynchroTributesNoMoreThanItCanTake) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card a = board.Place(me, LOCATION_MZONE, kSmall), b = board.Place(me, LOCATION_MZONE, kSmall),
       c = board.Place(me, LOCATION_MZONE, kSmall);
  Card x = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}),
       y = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // Three monsters could be Tributed, but only two face-up monsters stand opposite. The face-down
  // one cannot be taken, so two is the most that may be chosen.
  board.Activate(synchro).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(x.IsControler(me) && y.IsControler(me));
  // The monsters are taken with their effects negated.
  EXPECT_TRUE(x.IsDisabled());
  EXPECT_FALSE(board.CanActivate(synchro));
}

TEST(Fabled, TheSynchroTakesAsManyAsTheTributesFreeZonesOnAFullField) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // With the synchro these four fill my five Main Monster Zones. Taking two monsters works only
  // because the Tributes leave first and free two zones; counting free zones before the cost would
  // refuse it.
  Group smalls = board.Fill(me, LOCATION_MZONE, 4, kSmall);
  Card x = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}),
       y = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(synchro).Choose({smalls[0], smalls[1]}).Resolve();
  EXPECT_TRUE(smalls[0].IsLocation(LOCATION_GRAVE) && smalls[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(x.IsControler(me) && y.IsControler(me));
}

TEST(Fabled, TheSynchroReturnsToTheExtraDeckForAnotherFabledCard) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card second = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  board.Activate(synchro).Choose(field).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
  // Gives the second copy a Fabled card to recover, so that its refusal shows the turn limit and
  // not an empty Graveyard.
  board.Place(me, LOCATION_GRAVE, kSmall);
  EXPECT_FALSE(board.CanActivate(second));

  Board alone;
  // The synchro is Fabled itself but cannot be its own target, so alone in the Graveyard it has
  // nothing to recover.
  EXPECT_FALSE(alone.CanActivate(alone.Place(me, LOCATION_GRAVE, kSynchro)));
}

}  // namespace

// The searcher's search is declared for no player, whoever uses it: here its user is the opponent.
TEST(Fabled, TheSearchersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  board.Place(opponent, LOCATION_MZONE, kSmall);
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  Card returner = board.Place(opponent, LOCATION_DECK, kReturner);
  board.Activate(searcher)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose(returner)
      .Resolve();
}
