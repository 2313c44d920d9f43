/*
 * Checks a Field Spell, a Trap and two Pendulum monsters that revolve around turning monsters
 * face-down and face-up. The tests flip monsters outside a chain, inside a link or between
 * activation and resolution, because counters and triggers come out differently in each case.
 * Where an opposing or neutral effect is needed, a small one is built on a plain card, with just
 * the target, category or operation that the card under test reacts to. Scripted answers run in
 * the order the duel asks for them and end with Resolve, and a Board carries its used-up effects
 * from one play to the next.
 */
#include "board.h"

namespace {

constexpr Passcode kField = 17621695;
constexpr Passcode kTrap = 19504025;
constexpr Passcode kGuard = 28454232;   // destroys after battle, negates targeting, wards
constexpr Passcode kSeeker = 29570824;  // reveals three, searches, negates when flipped

const Lying kFacedown = {.position = POS_FACEDOWN_DEFENSE};
// A Spell is enough here, since the seeker's reveal and its search both accept family cards that
// are not monsters.
const Plain kFamilySpell = {.type = TYPE_SPELL, .setcodes = {SET_ENNEACRAFT}};

// Gives a card a Quick Effect that targets one other card on either field or in either Graveyard
// and returns it to the hand. The target function answers three questions in turn: whether one
// given card is legal, whether a legal card exists, and finally which one the player picks.
Effect TargetingQuick(Card c, Location range) {
  return Quick(c, range)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        // The handler is left out of its own targets. With itself as a candidate, a card would
        // have a target even when nothing else could be chosen.
        Query any = Both(LOCATION_ONFIELD | LOCATION_GRAVE).Except(call.Handler());
        if (call.chkc) return any.Matches(call.chkc);
        // A probe only asks whether the effect could be used, so it has to return before the step
        // that makes the player pick.
        if (call.IsProbe()) return Duel::IsExistingTarget(any);
        step::Target(call.tp, HINTMSG_TARGET, any);
        return true;
      })
      .SetOperation([](const Call& call) {
        // The target may have gone by the time the link resolves, in which case there is nothing
        // to return.
        Card t = step::RelatedTarget(call);
        if (t) Duel::SendtoHand(t, REASON_EFFECT);
      })
      .Register();
}

TEST(Enneacraft, EachFlipGivesEveryPendulumMonsterOneCounterAndTheFieldSpellTurnsThemIntoDamage) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card guard = board.Place(me, LOCATION_PZONE, kGuard, {.sequence = 0});
  Card seeker = board.Place(me, LOCATION_PZONE, kSeeker, {.sequence = 1});
  Card theirs = board.Place(opponent, LOCATION_PZONE, kGuard);
  Card first = board.Place(me, LOCATION_MZONE, {}, kFacedown);
  Card second = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);
  Card third = board.Place(opponent, LOCATION_MZONE, {}, kFacedown);

  board.Reposition(first).Resolve();  // outside a chain: at once
  EXPECT_EQ(guard.GetCounter(COUNTER_EC), 1);
  board
      .Do(opponent,
          [&](const Call&) {  // two at once, the opponent's, inside a link
            // Both monsters turn in a single call, so they count as one flip and earn one counter,
            // not two. Inside a link that counter waits for the end of the link, which is why the
            // guard still shows 1 on the next line and 2 after Resolve.
            Duel::ChangePosition(Group({second, third}), POS_FACEUP_DEFENSE);
            EXPECT_EQ(guard.GetCounter(COUNTER_EC), 1);
          })
      .Resolve();
  EXPECT_EQ(guard.GetCounter(COUNTER_EC), 2);
  EXPECT_EQ(seeker.GetCounter(COUNTER_EC), 2);
  EXPECT_EQ(theirs.GetCounter(COUNTER_EC), 2);

  board.EndTurn().Resolve();
  // My two scales hold 2 counters each, so 4 are taken off at 900 damage apiece: 8000 - 3600 =
  // 4400. The opponent's scale gathered its 2 from the same flips and keeps them, because my Field
  // Spell uses up only those on my side.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 4 * 900);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(guard.GetCounter(COUNTER_EC) + seeker.GetCounter(COUNTER_EC), 0);
  EXPECT_EQ(theirs.GetCounter(COUNTER_EC), 2);
}

TEST(Enneacraft, ACounterDeferredToTheEndOfTheLinkIsLostIfTheMonsterLeaves) {
  Board board;
  Card guard = board.Place(me, LOCATION_PZONE, kGuard);
  Card monster = board.Place(me, LOCATION_MZONE, {}, kFacedown);
  board
      .Do(me,
          [&](const Call&) {
            // The order matters: the flip earns the counter first, and the guard then leaves
            // before the link ends, so there is no scale left to receive it.
            Duel::ChangePosition(monster, POS_FACEUP_DEFENSE);
            Duel::SendtoHand(guard, REASON_EFFECT);
          })
      .Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_HAND));
  EXPECT_EQ(guard.GetCounter(COUNTER_EC), 0);
}

TEST(Enneacraft, TheHandEffectSetsAMonsterAndBindsLaterSummonsFaceDown) {
  // Both monsters carry the same hand effect at index 1, so the same steps are run for each.
  for (Passcode code : {kGuard, kSeeker}) {
    Board board;
    Card revealer = board.Place(me, LOCATION_HAND, code);
    Card monster = board.Place(me, LOCATION_HAND, {.level = 4});
    board.Activate(revealer, 1).Choose(monster).Resolve();
    EXPECT_TRUE(monster.IsPosition(POS_FACEDOWN_DEFENSE));
    EXPECT_TRUE(board.WasShown(revealer, opponent));
    // The later monster is summoned by an unrelated effect that asks for no position, yet it
    // arrives face-down: the binding outlasts the link that set it.
    Card later = board.Place(me, LOCATION_HAND, {.level = 4});
    board.SummonByEffect(later).Resolve();
    EXPECT_TRUE(later.IsPosition(POS_FACEDOWN_DEFENSE));
    EXPECT_TRUE(board.CanActivate(revealer, 1));  // no count limit
  }
  Board board;
  Card revealer = board.Place(me, LOCATION_HAND, kGuard);
  board.Place(me, LOCATION_HAND, {.level = 4});
  // The restriction also looks back over the turn. After a face-up summon the hand effect cannot
  // be started, although another monster is still in the hand to Set.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.level = 4})).Resolve();
  EXPECT_FALSE(board.CanActivate(revealer, 1));
}

TEST(Enneacraft, TheGuardNegatesATargetingEffectOnlyForACardOnItsField) {
  struct Case {
    Location where;
    bool offered;
  };
  for (auto [where, offered] : {Case{LOCATION_MZONE, true}, {LOCATION_GRAVE, false}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
    Card mine = board.Place(me, where, {.level = 4});
    Card source = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    TargetingQuick(source, LOCATION_MZONE);
    // The opponent's only card in hand, so there is no doubt about which one the guard banishes
    // face-down.
    Card kept = board.Place(opponent, LOCATION_HAND, {});
    // By puts the activation in the opponent's hands, as it is my turn on this Board.
    Play play = board.Activate(source).By(opponent).Choose(mine);
    if (!offered) {
      // A target in the Graveyard is not on my field, so the guard is not asked and the effect
      // goes through, returning the card to my hand.
      play.NeverOffering(guard).Resolve();
      EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
      continue;
    }
    // Responding turns the guard face-up and negates the effect, so the targeted monster stays
    // where it was.
    play.Respond(guard).Yes().Resolve();
    EXPECT_TRUE(guard.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(kept.IsLocation(LOCATION_REMOVED) && kept.IsFacedown());
    // Face-up now: the opponent can target nothing, in its own Graveyard neither; I still can.
    board.Place(opponent, LOCATION_GRAVE, {});
    EXPECT_FALSE(board.CanActivate(source));
    // The same effect on a card of mine still finds targets, so the ward works against the
    // opponent alone.
    Card own = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    TargetingQuick(own, LOCATION_MZONE);
    EXPECT_TRUE(board.CanActivate(own));
  }
}

// Face-up, the guard keeps the opponent from targeting any card on either field or in either
// Graveyard, while its own player still targets freely.
TEST(Enneacraft, TheFaceUpGuardWardsBothFieldsAndBothGraveyardsFromTheOpponent) {
  struct Case {
    Player owner;
    Location where;
  };
  // The rows cover a field and a Graveyard on each side, since the ward is not limited to its own
  // player's cards.
  for (auto [owner, where] : {Case{me, LOCATION_SZONE},
                              {me, LOCATION_GRAVE},
                              {opponent, LOCATION_MZONE},
                              {opponent, LOCATION_GRAVE}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
    board.Reposition(guard).Resolve();
    Card aimed = board.Place(owner, where, {.type = TYPE_SPELL});
    // Builds an effect that can target the aimed card and nothing else. The answer then speaks for
    // that one card, where a wider effect could be usable because of some other target. No
    // operation is set, because the test only asks whether the effect can be activated.
    auto aiming = [aimed](Card c) {
      return Quick(c, LOCATION_MZONE)
          .SetProperty(EFFECT_FLAG_CARD_TARGET)
          .SetTarget([aimed](const Call& call) {
            // The aimed card is captured by value because the registered effect keeps the function
            // after the local builder has returned.
            Query only = Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where([aimed](Card t) {
              return t == aimed;
            });
            if (call.chkc) return only.Matches(call.chkc);
            if (call.IsProbe()) return Duel::IsExistingTarget(only);
            step::Target(call.tp, HINTMSG_TARGET, only);
            return true;
          })
          .Register();
    };
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    aiming(theirs);
    Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    aiming(mine);
    EXPECT_FALSE(board.CanActivate(theirs)) << where;
    EXPECT_TRUE(board.CanActivate(mine)) << where;
  }
}

TEST(Enneacraft, TheGuardDestroysAWeakerMonsterAfterBattleBesideAnotherEnneacraft) {
  for (bool beside : {true, false}) {
    Board board;
    Card guard = board.Place(me, LOCATION_PZONE, kGuard, {.sequence = 0});
    // The other Pendulum Zone is filled in both passes, so the passes differ in whether the
    // neighbor is an Enneacraft and not in whether there is one.
    if (beside)
      board.Place(me, LOCATION_PZONE, kSeeker, {.sequence = 1});
    else
      board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM | TYPE_EFFECT}, {.sequence = 1});
    // The limit lies between the two: a monster with 1800 is spared and one with 1799 is offered,
    // so an equal attack does not count as weaker.
    Card equal = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    Card weaker = board.Place(opponent, LOCATION_MZONE, {.attack = 1799});
    board.ToBattlePhase().Resolve();
    if (!beside) {
      // The trigger belongs to the end of the Battle Phase, so moving on to Main Phase 2 is what
      // would bring it up. No attack has to be made.
      board.ToMainPhase2().NeverOffering(guard).Resolve();
      continue;
    }
    board.ToMainPhase2().Trigger(guard).Offering({weaker}).Choose(weaker).Resolve();
    EXPECT_TRUE(weaker.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(equal.IsLocation(LOCATION_MZONE));
  }
}

TEST(Enneacraft, TheSeekerShowsThreeCardsAndTheOpponentPicksOneAtRandom) {
  Board board;
  Card seeker = board.Place(me, LOCATION_PZONE, kSeeker);
  // Six family cards make the choice of three a real one, and enough of them stay in the Deck that
  // the refusal at the end comes from the limit.
  board.Fill(me, LOCATION_DECK, 3, kFamilySpell);
  Group three = board.Fill(me, LOCATION_DECK, 3, kFamilySpell);
  board.Activate(seeker, 0).Choose(three).Resolve();
  // The activation costs 900 of my 8000 Life Points.
  EXPECT_EQ(Duel::GetLP(me), 7100);
  // Which card comes is random, so the test counts the arrivals instead of naming one.
  EXPECT_EQ(three.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 1);
  for (Card c : three) EXPECT_TRUE(board.WasShown(c, opponent));
  EXPECT_FALSE(board.CanActivate(seeker, 0));

  Board short_deck;
  Card other = short_deck.Place(me, LOCATION_PZONE, kSeeker);
  short_deck.Fill(me, LOCATION_DECK, 2, kFamilySpell);
  // A Spell outside the family does not count: with 2 family cards and this one the effect is
  // refused, and a third family card makes it usable.
  short_deck.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  EXPECT_FALSE(short_deck.CanActivate(other, 0));
  short_deck.Place(me, LOCATION_DECK, kFamilySpell);
  EXPECT_TRUE(short_deck.CanActivate(other, 0));
}

TEST(Enneacraft, TheSeekerAnswersAnOpponentsSummoningEffectAndNegatesWhenFlipped) {
  Board board({.turn_player = opponent});
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker, kFacedown);
  Card wanted = board.Place(me, LOCATION_DECK, kFamilySpell);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card plain = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_NORMAL});
  Card summoner = board.Place(opponent, LOCATION_HAND, {.level = 4});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // The category announces a Special Summon while the link is still waiting to resolve, at the
  // point where the seeker has to decide whether to answer.
  Activation(spell)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetOperation([](const Call& call) { step::SummonOne(call, Own(call.tp, LOCATION_HAND)); })
      .Register();
  // The seeker searches, turns face-up and then negates a monster. The Normal Monster has no
  // effect to negate, so only the victim is offered. The Spell itself is not negated, and its
  // summon still happens.
  board.Activate(spell).Respond(seeker).Choose(wanted).Offering({victim}).Choose(victim).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(victim.IsDisabled());
  EXPECT_FALSE(plain.IsDisabled());
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
}

TEST(Enneacraft, TheFieldSpellReturnsPendulumCardsAndAnswersAFlipInTheMainPhase) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card guard = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  // Option 5 moves the flipped monster to the Pendulum Zone. The tests further down take option 4,
  // which returns it to the hand.
  board.Reposition(guard).Trigger(field).Option(aux::Stringid(kField, 5)).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_PZONE) && guard.IsFaceup());
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker, kFacedown);
  board.Reposition(seeker).NeverOffering(field).Resolve();  // once per turn
  // The Field Spell's trigger has been used this turn, yet this effect is still open, so the two
  // are limited separately. It takes a card from the Pendulum Zone and one from the Monster Zone
  // together.
  board.Activate(field).Choose({guard, seeker}).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_HAND) && seeker.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(field));
}

// A flipped monster that left the field and was summoned again before the chain ended is another
// card, which the Field Spell does not answer.
TEST(Enneacraft, TheFieldSpellAnswersNoFlippedMonsterThatLeftAndCameBack) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card monster =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ENNEACRAFT}}, kFacedown);
  // Meanwhile runs before the link's operation although it is written after it: the monster is
  // flipped first, and then leaves and returns while the link resolves.
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoHand(monster, REASON_EFFECT);
            Duel::SpecialSummon(monster, me);
          })
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEUP_ATTACK); })
      .NeverOffering(field)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// A monster flipped outside a chain and let go is not of the next chain: the next flip's monster is
// the only one, taken without asking.
TEST(Enneacraft, TheFieldSpellLetGoAfterAFlipOutsideAChainTakesTheNextChainsMonsterAlone) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card first = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  Card second = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  board.Reposition(first).Decline(field).Resolve();
  // The first monster still stands face-up on the field. If its earlier flip were remembered,
  // there would be two candidates and a choice to make before the option.
  board.ChangePosition(me, second, POS_FACEUP_ATTACK)
      .Trigger(field)
      .Option(aux::Stringid(kField, 4))
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && first.IsFaceup());
}

// Two of them flipped by one effect: the Field Spell's player picks which one it takes.
TEST(Enneacraft, OfMonstersFlippedTogetherTheFieldSpellsPlayerPicksTheOneToReturn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card first = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  Card second = board.Place(me, LOCATION_MZONE, kGuard, kFacedown);
  Card flipper = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(flipper, LOCATION_MZONE)
      .SetOperation([](const Call& call) {
        // The face-down monsters are gathered first and turned in one call, which puts both before
        // the Field Spell as a single flip.
        Duel::ChangePosition(
            Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFacedown)),
            POS_FACEUP_ATTACK);
      })
      .Register();
  board.Activate(flipper).Trigger(field).Choose(second).Option(aux::Stringid(kField, 4)).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && first.IsFaceup());
}

TEST(Enneacraft, TheTrapPlacesTheFieldSpellOrNegatesAsManyCardsAsThePendulumZonesHold) {
  {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card field = board.Place(me, LOCATION_GRAVE, kField);
    board.Place(me, LOCATION_DECK, kField);
    // Copies in the Graveyard and in the Deck are both candidates, so the player has to pick; the
    // next Board has only one copy and needs no Choose.
    board.Activate(trap).Choose(field).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && field.IsFaceup());
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));  // oath by name
  }
  {
    Board board;  // from the Deck alone
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card field = board.Place(me, LOCATION_DECK, kField);
    board.Activate(trap).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_PZONE, kGuard);
  Card a = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card b = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(trap).Choose(a).Resolve();  // one zone filled: one card, no copy left to place
  EXPECT_TRUE(a.IsDisabled());
  EXPECT_FALSE(b.IsDisabled());
  // The negation is read again after the turn has ended, to show that it does not wear off with
  // it.
  board.EndTurn().Resolve();
  EXPECT_TRUE(a.IsDisabled());
}

TEST(Enneacraft, FromTheGraveyardTheTrapTurnsEnneacraftMonstersFaceDownWhenTheOpponentActs) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_HAND, kTrap);
  board.Place(me, LOCATION_PZONE, kGuard);
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker, {.position = POS_FACEUP_ATTACK});
  Card plain = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEUP_ATTACK});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Register();
  // A card laid out counts as arriving with the first move; it must have come before.
  board.SendToGrave(me, trap).Resolve();
  board.Do(me, [](const Call&) {}).NeverOffering(trap).Resolve();  // not after my own link
  // Only the seeker is offered: the guard is in the Pendulum Zone and not among the monsters, and
  // the plain monster is outside the family. The Spell has no operation and serves only as the
  // opponent's link.
  board.Activate(spell).Trigger(trap).Offering({seeker}).Choose(seeker).Resolve();
  EXPECT_TRUE(seeker.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(plain.IsFaceup());
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

}  // namespace

// What is searched, and what the hand effects Set from the hand, is declared for no player,
// whoever uses the card: here its user is the opponent.
TEST(Enneacraft, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the seeker's reveal");
    Board board({.turn_player = opponent});
    Card seeker = board.Place(opponent, LOCATION_PZONE, kSeeker);
    Group three = board.Fill(opponent, LOCATION_DECK, 3, kFamilySpell);
    // The declaration is read before the three cards are chosen. It names one card, the number
    // that reaches the hand, not the three that are shown.
    board.Activate(seeker, 0)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(three)
        .Resolve();
  }
  for (Passcode code : {kGuard, kSeeker}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card revealer = board.Place(opponent, LOCATION_HAND, code);
    Card monster = board.Place(opponent, LOCATION_HAND, {.level = 4});
    // Setting a monster from the hand is declared as a Special Summon, even though it arrives
    // face-down.
    board.Activate(revealer, 1)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Choose(monster)
        .Resolve();
  }
  {
    SCOPED_TRACE("the seeker's search");
    // Here it is my turn, so that the opponent's seeker has a summoning effect of mine to answer.
    Board board;
    Card seeker = board.Place(opponent, LOCATION_MZONE, kSeeker, kFacedown);
    board.Place(opponent, LOCATION_DECK, kFamilySpell);
    board.Place(me, LOCATION_HAND, {.level = 4});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell)
        .SetCategory(CATEGORY_SPECIAL_SUMMON)
        .SetOperation([](const Call& call) { step::SummonOne(call, Own(call.tp, LOCATION_HAND)); })
        .Register();
    // Inspect stands after the seeker's response, so it reads the seeker's link and finds the
    // search, not the Spell's summon below it in the chain.
    board.Activate(spell)
        .Respond(seeker)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}
