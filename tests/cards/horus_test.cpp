#include "board.h"

namespace {

constexpr Passcode kTrap = 1490690, kLevelSix = 11224103, kDeity = 11335209,
                   kSarcophagus = 16528181, kField = 26984177, kLevelEight = 48229808,
                   kListed = 99307040;

const Plain kHorus = {.setcodes = {SET_HORUS}, .race = RACE_DRAGON};

// The dragon levels up only at the end of a turn in which it destroyed a monster by battle, into
// the next Level even from the Deck and past its summoning conditions.
TEST(Horus, TheLevelSixLevelsUpAfterABattleWon) {
  Board board;
  Card six = board.Place(me, LOCATION_MZONE, kLevelSix);
  Card eight = board.Place(me, LOCATION_DECK, kLevelEight);
  SingleEffect(eight, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  eight.EnableReviveLimit();
  board.EndTurn().NeverOffering(six).Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_MZONE));

  Board won({.turn = 4, .seed = 2});
  six = won.Place(me, LOCATION_MZONE, kLevelSix);
  won.Place(me, LOCATION_HAND, kLevelEight);
  eight = won.Place(me, LOCATION_DECK, kLevelEight);
  won.Attack(six, won.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  won.EndTurn().Trigger(six).Choose({eight}).Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(eight.IsLocation(LOCATION_MZONE) && eight.IsControler(me));
  EXPECT_TRUE(eight.IsSummonType(SUMMON_TYPE_SPECIAL));
}

// Its own zone counts for the summon only when it is a Main Monster Zone.
TEST(Horus, TheLevelSixNeedsAZoneOutsideTheExtraMonsterZone) {
  for (bool extra : {false, true}) {
    Board board;
    Card six = board.Place(me, extra ? LOCATION_EMZONE : LOCATION_MZONE, kLevelSix);
    board.Place(me, LOCATION_HAND, kLevelEight);
    board.Fill(me, LOCATION_MZONE, extra ? 5 : 4);
    board.Attack(six, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
    Play end = board.EndTurn();
    if (extra) {
      end.NeverOffering(six).Resolve();
      EXPECT_TRUE(six.IsLocation(LOCATION_MZONE));
    } else {
      end.Trigger(six).Resolve();
      EXPECT_TRUE(six.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Horus, TheLevelSixIgnoresSpellsButNotTraps) {
  Board board;
  Card six = board.Place(me, LOCATION_MZONE, kLevelSix);
  board
      .Do(
          me, [&](const Call&) { Duel::Destroy(six, REASON_EFFECT); }, TYPE_SPELL)
      .Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_MZONE));
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(six, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_GRAVE));
}

// The deity returns from the Graveyard once per turn while a face-up Sarcophagus stands, the Field
// Spell under that name included.
TEST(Horus, TheDeityReturnsBesideAFaceupSarcophagus) {
  for (Passcode shelter : {kSarcophagus, kField}) {
    Board board;
    Card first = board.Place(me, LOCATION_GRAVE, kDeity),
         second = board.Place(me, LOCATION_GRAVE, kDeity);
    EXPECT_FALSE(board.CanSpecialSummon(first));
    board.Place(me, shelter == kField ? LOCATION_FZONE : LOCATION_SZONE, shelter,
                {.position = POS_FACEUP});
    board.SpecialSummon(first).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE)) << shelter;
    EXPECT_FALSE(board.CanSpecialSummon(second));
  }
  Board board;
  Card deity = board.Place(me, LOCATION_GRAVE, kDeity);
  board.Place(me, LOCATION_SZONE, kSarcophagus);
  EXPECT_FALSE(board.CanSpecialSummon(deity));
}

TEST(Horus, TheDeityGainsForEachFaceupHorusMonster) {
  Board board;
  Card deity = board.Place(me, LOCATION_MZONE, kDeity);
  board.Place(me, LOCATION_MZONE, kHorus);
  board.Place(me, LOCATION_MZONE, kHorus);
  board.Place(me, LOCATION_MZONE, kHorus, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kHorus);
  EXPECT_EQ(deity.GetAttack(), 1200 + 3600);
  EXPECT_EQ(deity.GetDefense(), 1000 + 3600);
}

// The opponent's effect that takes a card of mine off the field draws one card for each name in my
// Main Monster Zones; mine does not, and the draw is once per turn.
TEST(Horus, TheDeityDrawsWhenTheOpponentRemovesACard) {
  Board board;
  Card deity = board.Place(me, LOCATION_MZONE, kDeity);
  board.Place(me, LOCATION_MZONE, Plain{.code = 900100001});
  board.Place(me, LOCATION_MZONE, Plain{.code = 900100001});
  board.Place(me, LOCATION_EMZONE, Plain{.type = TYPE_LINK, .level = 1});
  Group spells = board.Fill(me, LOCATION_SZONE, 3, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  board.Destroy(me, spells[0]).NeverOffering(deity).Resolve();
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(opponent, spells[1]).By(me).Trigger(deity).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);  // two names
  board.Destroy(opponent, spells[2]).NeverOffering(deity).Resolve();
}

// In answer to the opponent: a Horus monster from the hand or Graveyard, once in each chain, but
// never a second time the same name in a turn.
TEST(Horus, TheTrapSummonsOncePerChainAndOnceForEachName) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_HAND, Plain{.code = 900100002, .setcodes = {SET_HORUS}});
  Card same = board.Place(me, LOCATION_GRAVE, Plain{.code = 900100002, .setcodes = {SET_HORUS}});
  Card other = board.Place(me, LOCATION_GRAVE, kHorus);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Do(me, [](const Call&) {}).NeverOffering(trap).Resolve();
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(trap)
      .Offering({first, same, other})
      .Choose({first})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(trap)
      .Offering({other})
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, same));  // only this card's summons are barred
}

TEST(Horus, TheTrapAnswersOnlyOnceInAChain) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND, kHorus);
  board.Place(me, LOCATION_HAND, kHorus);
  Card quick = board.PlaceQuick(opponent);
  Effect answer;
  for (Effect e : trap.GetOwnEffects()) {
    if (e.GetCode() == EVENT_CHAINING) answer = e;
  }
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(trap)
      .By(opponent)
      .Respond(quick)
      .Inspect([&] { EXPECT_FALSE(answer.CheckCountLimit(me)); })
      .By(me)
      .ChooseAny()
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_TRUE(answer.CheckCountLimit(me));
}

// Sent from the hand or field it Sets itself, once per turn, and is banished when it leaves again.
TEST(Horus, TheTrapSetsItselfFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_HAND, kTrap);
  Card second = board.Place(me, LOCATION_HAND, kTrap);
  board.SendToGrave(opponent, trap).By(me).Trigger(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown() && trap.IsControler(me));
  board.SendToGrave(opponent, second).NeverOffering(second).Resolve();
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));

  // Unaffected by its redirect, it leaves as it would.
  Board unaffected;
  Card kept = unaffected.Place(me, LOCATION_HAND, kTrap);
  unaffected.Affect(kept, EFFECT_IMMUNE_EFFECT,
                    [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
  unaffected.SendToGrave(opponent, kept).By(me).Trigger(kept).Resolve();
  unaffected.Destroy(opponent, kept).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));

  Board gone;
  Card banished = gone.Place(me, LOCATION_HAND, kTrap);
  gone.SendToGrave(opponent, banished)
      .By(me)
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));

  Board deck;
  Card milled = deck.Place(me, LOCATION_DECK, kTrap);
  deck.SendToGrave(opponent, milled).NeverOffering(milled).Resolve();
}

// A Horus monster falls only to an effect that targets it.
TEST(Horus, TheSarcophagusShieldsFromEffectsThatDoNotTarget) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSarcophagus, {.position = POS_FACEUP});
  Card horus = board.Place(me, LOCATION_MZONE, kHorus);
  Card plain = board.Place(me, LOCATION_MZONE);
  board.Do(opponent,
           [&](const Call&) {
             Duel::Destroy(Group({horus, plain}), REASON_EFFECT);
           })
      .Resolve();
  EXPECT_TRUE(horus.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));

  Card spell = board.Place(opponent, LOCATION_HAND, Plain{.type = TYPE_SPELL});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        Query any = Both(LOCATION_MZONE);
        return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, any);
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  Card other = board.Place(me, LOCATION_MZONE, kHorus);
  board.EndTurn().Resolve();
  board.Activate(spell).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(horus.IsLocation(LOCATION_MZONE));
}

TEST(Horus, TheSarcophagusMillsFourTimesATurn) {
  Board empty;
  Card idle = empty.Place(me, LOCATION_SZONE, kSarcophagus, {.position = POS_FACEUP});
  empty.Place(me, LOCATION_DECK, kHorus);
  EXPECT_FALSE(empty.CanActivate(idle));  // nothing in the hand to send

  Board board;
  Card sarcophagus = board.Place(me, LOCATION_SZONE, kSarcophagus, {.position = POS_FACEUP});
  Group fodder = board.Fill(me, LOCATION_HAND, 5);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HORUS}});
  Group horus = board.Fill(me, LOCATION_DECK, 5, kHorus);
  for (int i = 0; i < 4; ++i) {
    board.Activate(sarcophagus).Choose({fodder.GetFirst()}).ChooseAny().Resolve();
    fodder = Duel::GetFieldGroup(me, LOCATION_HAND, LOCATION_NONE);
  }
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_GRAVE).Where([](Card c) { return c.IsSetCard(SET_HORUS); })),
            4);
  EXPECT_FALSE(board.CanActivate(sarcophagus));
}

TEST(Horus, TheSarcophagusSendsTheOpposingBattlerToTheGraveyard) {
  Board board;
  Card sarcophagus = board.Place(me, LOCATION_SZONE, kSarcophagus, {.position = POS_FACEUP});
  Card horus = board.Place(me, LOCATION_MZONE, kHorus);
  Card again = board.Place(me, LOCATION_MZONE, kHorus);
  Card plain = board.Place(me, LOCATION_MZONE);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(plain, first).NeverOffering(sarcophagus).Resolve();
  board.Attack(horus, first).Trigger(sarcophagus).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(horus.IsLocation(LOCATION_MZONE));
  board.Attack(again, second).NeverOffering(sarcophagus).Resolve();  // once per turn
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  board.Attack(second, horus).By(me).Decline(sarcophagus).Resolve();
  EXPECT_TRUE(horus.IsLocation(LOCATION_GRAVE));
}

// While its link waits, the opposing battler is turned face-down and back (still in the battle, it
// goes), banished and returned (a new card, it stays) or taken (no longer the opponent's, it
// stays).
TEST(Horus, TheSarcophagusSendsOnlyAnOpposingBattlerStillInTheBattle) {
  struct Case {
    Disturbance way;
    Location ends;
  };
  for (auto [way, ends] : {Case{Disturbance::kTurnedAndBack, LOCATION_GRAVE},
                           {Disturbance::kPutBack, LOCATION_MZONE},
                           {Disturbance::kTaken, LOCATION_MZONE}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card sarcophagus = board.Place(me, LOCATION_SZONE, kSarcophagus, {.position = POS_FACEUP});
    Card horus = board.Place(me, LOCATION_MZONE, kHorus);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(horus, theirs)
        .Trigger(sarcophagus)
        .Meanwhile([&] { Undergo(theirs, way); })
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(ends));
  }
}

// The search always sends a card of the hand to the bottom of the Deck, the one just added if the
// player likes; the draw answers each activation of the listed card by its player.
TEST(Horus, TheFieldSpellSearchesAndDraws) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  EXPECT_TRUE(field.IsCode(CARD_KING_SARCOPHAGUS));
  Card horus = board.Place(me, LOCATION_DECK, kHorus);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HORUS}});
  board.Place(me, LOCATION_HAND);
  board.Activate(field).Choose({horus}).Choose({horus}).Resolve();
  EXPECT_TRUE(board.WasShown(horus, opponent));
  EXPECT_EQ(horus.GetSequence(), 0);
  EXPECT_TRUE(horus.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(field));

  for (Player user : {me, opponent}) {
    Card listed = board.Place(user, LOCATION_HAND, kListed);
    Activation(listed).Register();
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (user == me) {
      board.Activate(listed).Trigger(field).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // one played, one drawn
    } else {
      board.EndTurn().Resolve();
      board.Activate(listed).NeverOffering(field).Resolve();
    }
  }
}

// The Field Spell's search and the card it puts back are chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Horus, TheFieldSpellsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card field = board.Place(opponent, LOCATION_FZONE, kField);
  Card horus = board.Place(opponent, LOCATION_DECK, kHorus);
  board.Place(opponent, LOCATION_HAND);
  board.Activate(field)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND);
      })
      .Choose({horus})
      .Choose({horus})
      .Resolve();
}

}  // namespace
