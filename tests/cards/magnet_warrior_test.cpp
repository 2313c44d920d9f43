/*
 * Runs scripted duels for a family of cards that send, summon, banish and take control of one
 * another. Boards are stocked with cards that qualify and near misses that do not, and the chained
 * calls then play the turn while Offering, NeverOffering and the final locations tell whether the
 * right ones were used. Limits are tested by renewing whatever the effect needs before trying it
 * again, so that only the limit can explain a refusal. The last test reads what the effects
 * declare while their chain link is still waiting to resolve.
 */
#include "board.h"

namespace {

constexpr Passcode kSender = 12262393, kCaller = 15502037, kSigma = 24431911, kFirst = 51826619,
                   kGiant = 75347539, kSecond = 87814728;

// The level is left to the default of Plain, and the tests lean on it: the sender and the caller
// must take this card as a low one, and the caller's trade must accept it while passing over a
// Level 3.
const Plain kMagnet = {.type = TYPE_EFFECT, .setcodes = {SET_MAGNET_WARRIOR}, .race = RACE_ROCK};
// One difference matters here, the Level of 5, which puts it beyond what the sender and the caller
// may offer.
const Plain kHighMagnet = {.type = TYPE_EFFECT, .setcodes = {SET_MAGNET_WARRIOR}, .level = 5};

TEST(MagnetWarrior, TheSenderSendsALowMagnetWarriorOncePerTurn) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card sent = board.Place(me, LOCATION_DECK, kMagnet);
  board.Place(me, LOCATION_DECK, kHighMagnet);
  // Low enough in Level but outside the set, so together with the Level 5 card it shows that both
  // conditions are checked.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 3});
  board.Summon(sender).Trigger(sender).Offering({sent}).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // A new target in the Deck leaves the spent use as the one reason for the copy to get no offer.
  board.Place(me, LOCATION_DECK, kMagnet);
  Card copy = board.Place(me, LOCATION_HAND, kSender);
  // The turn's Normal Summon is used up, so the copy comes by an effect. The trigger answers that
  // kind of summon too, as the test of the summon amid an effect shows.
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(MagnetWarrior, TheSenderBanishesThreeToCallTheGiant) {
  Board board;
  Card sender = board.Place(me, LOCATION_MZONE, kSender);
  Group spent = board.Fill(me, LOCATION_GRAVE, 3, kMagnet);
  board.Place(me, LOCATION_GRAVE, kSender);
  board.Place(me, LOCATION_GRAVE, kHighMagnet);
  Card giant = board.Place(me, LOCATION_DECK, kGiant);
  // Choosing the three banished cards is the cost. The giant needs no scripted choice, as it is
  // the one card in the Deck.
  board.Destroy(opponent, sender).By(me).Trigger(sender).Choose(spent).Resolve();
  // The count of 3 requires that the whole group was banished, not just one of its cards.
  EXPECT_TRUE(spent.IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); }, 3));
  EXPECT_TRUE(giant.IsLocation(LOCATION_MZONE));
  // Once per turn by name.
  board.Fill(me, LOCATION_GRAVE, 3, kMagnet);
  // Cost and giant are both supplied again before the second copy is destroyed, so neither can be
  // what is missing.
  board.Place(me, LOCATION_DECK, kGiant);
  Card copy = board.Place(me, LOCATION_MZONE, kSender);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
}

// Summoned amid an effect that goes on, it still sends once the effect is over.
TEST(MagnetWarrior, TheSenderWaitsForTheSummoningEffectToEnd) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card sent = board.Place(me, LOCATION_DECK, kMagnet);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(sender, after).Trigger(sender).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

// Two others are not enough: a copy of the card does not count.
TEST(MagnetWarrior, TheSenderNeedsThreeOthers) {
  Board board;
  Card sender = board.Place(me, LOCATION_MZONE, kSender);
  board.Fill(me, LOCATION_GRAVE, 2, kMagnet);
  // With this copy and the destroyed sender itself the Graveyard holds four cards, yet only two of
  // them count towards the three.
  board.Place(me, LOCATION_GRAVE, kSender);
  board.Place(me, LOCATION_DECK, kGiant);
  board.Destroy(opponent, sender).NeverOffering(sender).Resolve();
}

TEST(MagnetWarrior, TheCallerCallsALowMagnetWarriorFromTheHand) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card called = board.Place(me, LOCATION_HAND, kMagnet);
  // Another caller and a Level 5 card wait in the hand as well; the offer must hold neither.
  board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kHighMagnet);
  board.Summon(caller).Trigger(caller).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsControler(me));
  // Once per turn by name.
  board.Place(me, LOCATION_HAND, kMagnet);
  Card copy = board.Place(me, LOCATION_HAND, kCaller);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(MagnetWarrior, TheCallerTradesItselfForALevelFourInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card replacement = board.Place(me, LOCATION_DECK, kMagnet);
  // The Level 3 card is the near miss: the replacement arrives without a scripted choice, so it
  // has to be the sole candidate.
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT, .setcodes = {SET_MAGNET_WARRIOR}, .level = 3});
  // With the caller these four fill the five Main Monster Zones. The replacement finds room only
  // because the caller leaves the field as the effect is used.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Do(opponent, [](const Call&) {}).By(me).Respond(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(replacement.IsLocation(LOCATION_MZONE));
  // The same trade is refused in the player's own turn, though the caller and a fitting card in
  // the Deck are both there.
  Board mine;
  Card own = mine.Place(me, LOCATION_MZONE, kCaller);
  mine.Place(me, LOCATION_DECK, kMagnet);
  EXPECT_FALSE(mine.CanActivate(own));
}

TEST(MagnetWarrior, TheSigmaComesFromTheGraveByBanishingTheTwo) {
  Board board;
  Card sigma = board.Place(me, LOCATION_GRAVE, kSigma);
  Card first = board.Place(me, LOCATION_HAND, kFirst);
  Card second = board.Place(me, LOCATION_GRAVE, kSecond);
  // The copy in the hand cannot be Normal Summoned; the procedure below is how this monster
  // arrives.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kSigma)));
  // One of the pair comes from the hand and the other from the Graveyard, so both places must be
  // able to pay.
  board.SpecialSummon(sigma).Choose({first, second}).Resolve();
  EXPECT_TRUE(sigma.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
}

// Two of one name are not a pair.
TEST(MagnetWarrior, TheSigmaNeedsOneOfEach) {
  Board board;
  Card sigma = board.Place(me, LOCATION_GRAVE, kSigma);
  board.Place(me, LOCATION_HAND, kFirst);
  board.Place(me, LOCATION_GRAVE, kFirst);
  EXPECT_FALSE(board.CanSpecialSummon(sigma));
}

TEST(MagnetWarrior, TheSigmaAnswersTheOpponentByDestroyingOrTakingControl) {
  for (bool earth : {true, false}) {
    Board board({.turn_player = opponent});
    Card sigma = board.Place(me, LOCATION_MZONE, kSigma);
    Card target = board.Place(opponent, LOCATION_MZONE,
                              {.attribute = earth ? ATTRIBUTE_EARTH : ATTRIBUTE_WIND});
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
    if (earth) {
      // Yes accepts the offer to take control instead of destroying, which an EARTH target brings
      // up. The WIND branch scripts no answer because it must not be asked.
      board.Activate(spell).By(me).Respond(sigma).Choose({target}).Yes().Resolve();
      EXPECT_TRUE(target.IsControler(me));
    } else {
      board.Activate(spell).By(me).Respond(sigma).Choose({target}).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
      // Once per turn.
      board.Place(opponent, LOCATION_MZONE);
      board.Activate(board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100)))
          .NeverOffering(sigma)
          .Resolve();
    }
  }
}

// Two answers in one chain, its count renewed by a turn face-down between them: the one to the WIND
// monster destroys it, though the later one, to an EARTH monster, offered to take that one.
TEST(MagnetWarrior, EachAnswerOfTheSigmaActsOnWhatItTargeted) {
  Board board({.turn_player = opponent});
  Card sigma = board.Place(me, LOCATION_MZONE, kSigma);
  Card wind = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Card earth = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH});
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  Card turner = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // This effect does nothing on resolution; what matters is its cost, which flips the sigma down
  // and up again and so renews its count in the middle of the chain.
  Quick(turner, LOCATION_MZONE)
      .SetCountLimit(1)
      .SetCost([sigma](const Call& call) {
        // A probe only asks whether the cost could be paid, so it must answer without moving the
        // sigma. Flipping it here would renew the count before the effect is really used.
        if (call.IsProbe()) return sigma.IsFaceup();
        Duel::ChangePosition(sigma, POS_FACEDOWN_DEFENSE);
        Duel::ChangePosition(sigma, POS_FACEUP_ATTACK);
        return true;
      })
      .Register();
  // The chain is the Spell as link 1, the sigma on WIND as 2, the turner as 3 and the sigma on
  // EARTH as 4. It resolves backwards, so link 4 takes its monster first. If the attribute were
  // remembered for the card and not for the link, link 2 would then find EARTH and ask as well.
  board.Activate(spell)
      .By(me)
      .Respond(sigma)
      .Choose({wind})
      .By(opponent)
      .Respond(turner)
      .By(me)
      .Respond(sigma)
      .Choose({earth})
      .Yes()
      .Resolve();
  EXPECT_TRUE(earth.IsControler(me));
  EXPECT_TRUE(wind.IsLocation(LOCATION_GRAVE));
}

// What the target was as it was targeted decides: a face-up EARTH monster turned face-down in
// answer may still be taken, a WIND one that became EARTH is destroyed unasked.
TEST(MagnetWarrior, TheSigmaGoesByWhatItsTargetWasAsItWasTargeted) {
  for (bool earth : {true, false}) {
    Board board({.turn_player = opponent});
    Card sigma = board.Place(me, LOCATION_MZONE, kSigma);
    Card target = board.Place(opponent, LOCATION_MZONE,
                              {.attribute = earth ? ATTRIBUTE_EARTH : ATTRIBUTE_WIND});
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
    if (earth) {
      board.Activate(spell)
          .By(me)
          .Respond(sigma)
          .Choose({target})
          .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
          .Yes()
          .Resolve();
      EXPECT_TRUE(target.IsControler(me));
      EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
    } else {
      board.Activate(spell)
          .By(me)
          .Respond(sigma)
          .Choose({target})
          .Meanwhile([&] {
            // The target is EARTH by the time the effect resolves. No Yes is scripted, since it
            // was WIND when targeted and the choice must not appear.
            SingleEffect(target, EFFECT_CHANGE_ATTRIBUTE)
                .SetValue(ATTRIBUTE_EARTH)
                .RegisterOn(target);
          })
          .Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(MagnetWarrior, TheSigmaTributesItselfForTwoBanishedSigmas) {
  Board board({.turn_player = opponent});
  Card sigma = board.Place(me, LOCATION_MZONE, kSigma);
  Card first = board.Place(me, LOCATION_REMOVED, kFirst);
  Card second = board.Place(me, LOCATION_REMOVED, kSecond);
  board.Place(me, LOCATION_REMOVED, kMagnet);
  board.Fill(me, LOCATION_MZONE, 3);  // two zones once it has left
  // The index 2 picks this effect; Respond(sigma) without one, as in the tests above, uses the one
  // that destroys or takes control.
  board.Do(opponent, [](const Call&) {}).By(me).Respond(sigma, 2).Choose({first, second}).Resolve();
  EXPECT_TRUE(sigma.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
}

// What is sent or summoned from the hand, Deck or banishment is declared for no player: here the
// cards are the opponent's.
TEST(MagnetWarrior, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](int link, Category category, int count, Location places) {
    // Captured by value, because the returned check runs after this call has ended and its
    // parameters are gone.
    return [=] { ExpectDeclaredFrom(link, category, count, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card sender = board.Place(opponent, LOCATION_HAND, kSender);
    board.Place(opponent, LOCATION_DECK, kMagnet);
    board.Summon(sender)
        .Trigger(sender)
        .Inspect(none(1, CATEGORY_TOGRAVE, 1, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card sender = board.Place(opponent, LOCATION_MZONE, kSender);
    Group spent = board.Fill(opponent, LOCATION_GRAVE, 3, kMagnet);
    board.Place(opponent, LOCATION_DECK, kGiant);
    board.Destroy(me, sender)
        .By(opponent)
        .Trigger(sender)
        .Choose(spent)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND | LOCATION_DECK))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, kMagnet);
    board.Summon(caller)
        .Trigger(caller)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_HAND))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board;
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_DECK, kMagnet);
    board.Do(me, [](const Call&) {})
        .By(opponent)
        .Respond(caller)
        .Inspect(none(2, CATEGORY_SPECIAL_SUMMON, 1, LOCATION_DECK))
        .Resolve();
  }
  {
    Board board;
    Card sigma = board.Place(opponent, LOCATION_MZONE, kSigma);
    Card first = board.Place(opponent, LOCATION_REMOVED, kFirst);
    Card second = board.Place(opponent, LOCATION_REMOVED, kSecond);
    board.Do(me, [](const Call&) {})
        .By(opponent)
        .Respond(sigma, 2)
        .Inspect(none(2, CATEGORY_SPECIAL_SUMMON, 2, LOCATION_REMOVED))
        .Choose({first, second})
        .Resolve();
  }
}

}  // namespace
