/*
 * The tests here script single card plays on a simulated Board and then look at where the cards
 * ended up. Place and Fill lay out a position, CanActivate asks whether a card could be used in
 * it, and Activate starts a Play that is told in advance which choices, options and announcements
 * to make. Resolve carries the play out, so the expectations on locations, Life Points and counts
 * come after it. Code passed to Meanwhile runs between activation and resolution, which shows what
 * a card reads afresh when it resolves. Many positions hold decoys that differ from the right card
 * in one property.
 */
#include "board.h"

namespace {

constexpr Passcode kDestroyedReturn = 10537981, kBanishedNormals = 27001740,
                   kTopOrBottom = 22454453, kSelfShuffle = 22610082, kDeckDifference = 11110587,
                   kNameLock = 14055212, kReptileMill = 17189677, kFossilSend = 12292422,
                   kNamedDiscard = 15800838, kHandPeek = 17375316, kWaterLook = 10925955,
                   kDeckPeek = 17092736, kFieldFromDeck = 15248873;

// Handed to RespondWhen as a predicate, so that the response waits for this phase instead of
// taking the first opening.
bool InEndPhase() { return Duel::IsPhase(PHASE_END); }

// A Field Spell with an activation of its own, which does nothing more.
Card PlaceFieldSpell(Board& board, Player player, Location location) {
  Card field = board.Place(player, location, {.type = TYPE_SPELL | TYPE_FIELD});
  // The card is made from bare type data and not from a passcode, so its activation has to be
  // registered by hand.
  Activation(field).Register();
  return field;
}

// Four monsters reach the Graveyard in different ways: two are destroyed this turn, one is merely
// sent, and one lay there already. Offering then pins the selectable cards to the two destroyed
// ones.
TEST(CardFlow, OnlyMonstersDestroyedThisTurnGoBackInTheEndPhase) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDestroyedReturn);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card sent = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_GRAVE);  // there before this turn
  board.Destroy(opponent, mine).Resolve();
  board.Destroy(me, theirs).Resolve();
  board.SendToGrave(me, sent).Resolve();
  // Both destroyed monsters already lie in the Graveyard, so the refusal comes from the phase and
  // not from a lack of cards.
  EXPECT_FALSE(board.CanActivate(trap));
  board.EndTurn()
      .RespondWhen(InEndPhase, trap)
      .Offering({mine, theirs})
      .Choose({mine, theirs})
      .Resolve();
  // Each monster has to go to its own player's Deck, so the controller is checked along with the
  // location.
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK) && mine.IsControler(me));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK) && theirs.IsControler(opponent));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

TEST(CardFlow, BanishedNormalsNeedAFaceUpNormalAndGoToYourDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBanishedNormals);
  Card normal = board.Place(me, LOCATION_REMOVED);
  // This and the next two cards are decoys in the banished zone: an Effect Monster, a face-down
  // card and a card of the opponent's. Offering({normal}) below would fail if one of them were
  // selectable.
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_REMOVED);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // The field holds a face-up Effect Monster and a face-down Normal Monster, and neither meets the
  // condition alone.
  EXPECT_FALSE(board.CanActivate(spell));
  // Turning the hidden monster face-up is the one change between the refusal above and the
  // activation below.
  board.Reposition(hidden).Resolve();
  board.Activate(spell).Offering({normal}).Choose({normal}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_DECK) && normal.IsControler(me));
}

TEST(CardFlow, AHandCardGoesOnTopOrAtTheBottom) {
  struct Case {
    // An option of -1 stands for a row in which no question is expected, and the Option call is
    // then left out of the play.
    int deck, theirs, option;
    bool on_top;
  };
  // Only your own Deck decides whether you are asked.
  for (Case row : {Case{0, 0, -1, true}, {0, 3, -1, true}, {3, 3, 0, true}, {3, 0, 1, false}}) {
    SCOPED_TRACE(row.option);
    // The default Deck is switched off so that the sizes in the row are the exact ones.
    Board board({.deck = 0});
    board.Fill(me, LOCATION_DECK, row.deck);
    board.Fill(opponent, LOCATION_DECK, row.theirs);
    Card trap = board.Place(me, LOCATION_SZONE, kTopOrBottom);
    Card card = board.Place(me, LOCATION_HAND);
    // With a second card in hand, the Choose below is a real selection.
    board.Place(me, LOCATION_HAND);
    Play play = board.Activate(trap).Choose({card});
    (row.option < 0 ? play : play.Option(row.option)).Resolve();
    ASSERT_TRUE(card.IsLocation(LOCATION_DECK));
    // In an empty Deck the card is the only one and therefore also the top one. In the row {3, 0,
    // 1, false} it goes under the three filled cards, so one of those is on top.
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst() == card, row.on_top);
  }
}

TEST(CardFlow, TheSpellShufflesItselfIntoTheDeckUnlessItWasDestroyed) {
  for (bool destroyed : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSelfShuffle);
    Play play = board.Activate(spell);
    // Meanwhile changes the play in place, so its return value can be dropped and the same object
    // resolved below. The Spell is destroyed after its activation but before it would shuffle
    // itself away.
    if (destroyed) (void)play.Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); });
    play.Resolve();
    EXPECT_EQ(spell.IsLocation(LOCATION_GRAVE), destroyed);
    EXPECT_EQ(spell.IsLocation(LOCATION_DECK), !destroyed);
  }
}

TEST(CardFlow, TheMillIsTheDifferenceBetweenTheDecks) {
  // Against the opponent's 22 cards, a Deck of 30 gives a difference of 8. A Deck of 22 gives 0,
  // and then the Spell cannot be activated at all.
  for (auto [mine, sent] : {std::pair(30, 8), {22, 0}}) {
    Board board({.deck = 0});
    board.Fill(me, LOCATION_DECK, mine);
    board.Fill(opponent, LOCATION_DECK, 22);
    Card spell = board.Place(me, LOCATION_HAND, kDeckDifference);
    if (sent == 0) {
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    board.Activate(spell)
        .Meanwhile([&] { Duel::DiscardDeck(opponent, 1, REASON_EFFECT); })
        .Resolve();
    // The opponent's Deck fell to 21 while the Spell waited, so 30 - 21 = 9 cards are sent, and
    // the Spell makes 10. A number fixed at activation would give only 8 + 1 = 9.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), sent + 1 + 1);  // and the spell
  }
}

TEST(CardFlow, TheSentMonstersNameIsLockedForTheTurn) {
  Board board;
  constexpr Passcode kLocked = 900400001;
  Card spell = board.Place(me, LOCATION_HAND, kNameLock);
  Card second = board.Place(me, LOCATION_HAND, kNameLock);
  Card sent = board.Place(me, LOCATION_DECK, {.code = kLocked, .type = TYPE_EFFECT});
  Card copy = board.Place(me, LOCATION_MZONE, {.code = kLocked, .type = TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Another Effect Monster in the Deck is left for the second Spell, so its refusal below is not
  // for want of a monster to send.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT}, {.sequence = 0});
  for (Card c : {copy, other}) {
    // Both monsters get the same unused effect, so the name is what sets them apart when one is
    // refused and the other is not.
    Ignition(c, LOCATION_MZONE).SetCountLimit(1).SetOperation({}).Register();
  }
  board.Activate(spell).Choose({sent}).Resolve();
  ASSERT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_TRUE(board.CanActivate(other));
  // The lock also covers the sent card itself, in the Graveyard, and not just copies on the field.
  EXPECT_TRUE(sent.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  // Two turns have to end, because an ignition effect and a Normal Spell can be used only in your
  // own turn. After one EndTurn the refusals would prove nothing about the lock.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(copy));
  EXPECT_TRUE(board.CanActivate(second));
  EXPECT_FALSE(sent.IsHasEffect(EFFECT_CANNOT_TRIGGER));
}

TEST(CardFlow, FourReptilesForADiscard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReptileMill);
  Group reptiles = board.Fill(me, LOCATION_DECK, 3, {.race = RACE_REPTILE});
  board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR});
  Card fodder = board.Place(me, LOCATION_HAND);
  // Three Reptiles are one short, and the Dinosaur does not make up the number. Adding the fourth
  // Reptile below is enough to allow the activation.
  EXPECT_FALSE(board.CanActivate(spell));
  Card fourth = board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
  // Only the discard is chosen here: with exactly four Reptiles in the Deck there is nothing to
  // pick among them.
  board.Activate(spell).Choose({fodder}).Resolve();
  EXPECT_TRUE(fodder.IsReason(REASON_DISCARD) && fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fourth.IsLocation(LOCATION_GRAVE));
  // These three and the fourth checked above make up the four cards sent.
  EXPECT_EQ(reptiles.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); }).size(), 3);
}

TEST(CardFlow, YouChooseTheFourReptiles) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReptileMill);
  Group reptiles = board.Fill(me, LOCATION_DECK, 5, {.race = RACE_REPTILE});
  Card fodder = board.Place(me, LOCATION_HAND);
  // RemoveCard is applied to a clone so that reptiles keeps all five members and reptiles[2] can
  // still be checked afterwards.
  Group chosen = reptiles.Clone();
  // The middle card is left out because taking simply the first four or the last four would
  // include it, so neither shortcut can pass.
  chosen.RemoveCard(reptiles[2]);
  board.Activate(spell).Choose({fodder}).Choose(chosen).Resolve();
  EXPECT_TRUE(reptiles[2].IsLocation(LOCATION_DECK));
  for (Card c : chosen) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(CardFlow, TheReptilesAreCountedAgain) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReptileMill);
  Group reptiles = board.Fill(me, LOCATION_DECK, 4, {.race = RACE_REPTILE});
  board.Place(me, LOCATION_HAND);
  // Four Reptiles allow the activation, but one goes to the hand before resolution. The remaining
  // three are too few, so none is sent, while the discard stands.
  board.Activate(spell)
      .Meanwhile([&] { Duel::SendtoHand(reptiles.GetFirst(), REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);  // the discard and the spell
}

TEST(CardFlow, TheOpponentSendsAMonsterOfTheDeclaredTypeAndLevel) {
  for (int level : {3, 4}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kFossilSend);
    Card fossil = board.Place(me, LOCATION_HAND, CARD_FOSSIL_FUSION);
    Card mine = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    Card theirs = board.Place(opponent, LOCATION_DECK, {.race = RACE_ROCK, .level = 4});
    // This monster fits race and level as well, so at level 4 the opponent has a real choice
    // between Deck and hand, which By(opponent) makes for them.
    Card other = board.Place(opponent, LOCATION_HAND, {.race = RACE_ROCK, .level = 4});
    Play play = board.Activate(spell).Choose({mine}).Announce(RACE_ROCK).Announce(level);
    (level == 4 ? play.By(opponent).Choose({theirs}) : play).Resolve();
    // The fossil is only revealed: the opponent has seen it and it is still in hand.
    EXPECT_TRUE(board.WasShown(fossil, opponent) && fossil.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), level == 4);
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    // A fresh Dinosaur joins the fossil still in hand, so the second copy has all it needs and is
    // refused because the name was used this turn.
    board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFossilSend)));
  }
}

TEST(CardFlow, TheOpponentMaySendFromTheHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFossilSend);
  board.Place(me, LOCATION_HAND, CARD_FOSSIL_FUSION);
  board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  Card held = board.Place(opponent, LOCATION_HAND, {.race = RACE_ROCK, .level = 4});
  // No card choices are scripted, since each side has a single fitting monster.
  board.Activate(spell).Announce(RACE_ROCK).Announce(4).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
}

TEST(CardFlow, TheMonsterSentMustBeYours) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFossilSend);
  board.Place(me, LOCATION_HAND, CARD_FOSSIL_FUSION);
  // The opponent's Dinosaur must not serve. Adding one of your own below is what allows the
  // activation.
  board.Place(opponent, LOCATION_HAND, {.race = RACE_DINOSAUR});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  EXPECT_TRUE(board.CanActivate(spell));
}

TEST(CardFlow, TheFossilMustBeHidden) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFossilSend);
  board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  board.Place(opponent, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));
  Card fossil = board.Place(me, LOCATION_HAND, CARD_FOSSIL_FUSION);
  EXPECT_TRUE(board.CanActivate(spell));
  // A card that is already public cannot be revealed, so the same fossil that allowed the
  // activation a moment ago no longer does.
  board.Affect(fossil, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(CardFlow, EveryCopyOfTheNameIsDiscardedOrElseOneOfYours) {
  constexpr Passcode kNamed = 900400002;
  for (bool held : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNamedDiscard);
    // This card has another name. It keeps the opponent's hand from being empty and is the one
    // card left there in both rounds.
    board.Place(opponent, LOCATION_HAND);
    EXPECT_FALSE(board.CanActivate(trap));  // nothing in your hand
    Group copies = board.Fill(opponent, LOCATION_HAND, held ? 2 : 0, {.code = kNamed});
    Card mine = board.Place(me, LOCATION_HAND, {.code = kNamed});
    board.Activate(trap).Announce(kNamed).Resolve();
    // With no copies held, both sizes are 0 and this passes by itself. That round rests on the
    // last check, where your own copy is discarded instead.
    EXPECT_EQ(copies.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); }).size(),
              copies.size());
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
    EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), !held);
  }
}

TEST(CardFlow, TheNameIsDeclaredOnlyWhileBothPlayersHoldCards) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNamedDiscard);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(trap));  // nothing in their hand
  board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(CardFlow, YouPayToLookAtTheirHandAndDiscardOne) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kHandPeek);
  // The opponent's hand is still empty, so there is nothing to look at.
  EXPECT_FALSE(board.CanActivate(spell));
  Card chosen = board.Place(opponent, LOCATION_HAND);
  Card kept = board.Place(opponent, LOCATION_HAND);
  board.Activate(spell).Choose({chosen}).Resolve();
  // Life Points start at 8000 and the cost is 1000.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  // The card that was not chosen must have been seen too, which shows that the whole hand is
  // revealed.
  EXPECT_TRUE(board.WasShown(kept, me));
  EXPECT_TRUE(chosen.IsLocation(LOCATION_GRAVE) && chosen.IsReason(REASON_DISCARD));
}

TEST(CardFlow, AWaterRitualMonsterLetsYouLookAndArrange) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_HAND, kWaterLook);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card below = board.Place(opponent, LOCATION_DECK);
  // Placed last, this card lies above the other. The final check would hold without arranging
  // anything if the order were the reverse.
  Card top = board.Place(opponent, LOCATION_DECK);
  // A Set card and a Deck to look at are there, but no WATER monster yet.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_RITUAL | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
  // Option 2 is the choice of doing both, so the Set card is shown and the Deck arranged in one
  // play.
  board.Activate(spell).Option(2).First(below).Resolve();
  EXPECT_TRUE(board.WasShown(set, me));
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), below);
  (void)top;
}

TEST(CardFlow, WithoutARitualMonsterItIsOneOrTheOther) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kWaterLook);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // This WATER monster is not a Ritual Monster: it allows the activation, and option 0 is the look
  // at the Set card alone.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Activate(spell).Option(0).Resolve();
  EXPECT_TRUE(board.WasShown(set, me));
}

TEST(CardFlow, YourOwnDeckAloneMayBeArranged) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_HAND, kWaterLook);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Card below = board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_DECK);
  board.Place(opponent, LOCATION_DECK);
  // The opponent has no Set card and just one card in the Deck, while you have two. No Option is
  // scripted, because arranging your own Deck is all that remains.
  board.Activate(spell).First(below).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), below);
}

TEST(CardFlow, YouLookAtTheDeclaredNumberOfTopCards) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_HAND, kDeckPeek);
  EXPECT_FALSE(board.CanActivate(spell));
  Group deck = board.Fill(opponent, LOCATION_DECK, 3);
  // The expected cards are read before the play. The third card is in the Deck but not in this
  // group, so showing too many fails just as showing too few does.
  Group top = Duel::GetDecktopGroup(opponent, 2);
  board.Activate(spell).Announce(2).Resolve();
  for (Card c : deck) EXPECT_EQ(board.WasShown(c, me), top.IsContains(c));
}

TEST(CardFlow, AFieldSpellFromTheDeckWhileOnlyTheOpponentHasOne) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFieldFromDeck);
  Card second = board.Place(me, LOCATION_HAND, kFieldFromDeck);
  Card field = PlaceFieldSpell(board, me, LOCATION_DECK);
  // The second Field Spell in the Deck makes the choice below a real one and leaves a card for the
  // second copy to find.
  PlaceFieldSpell(board, me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(spell));
  PlaceFieldSpell(board, opponent, LOCATION_FZONE);
  board.Activate(spell)
      .Inspect([] { EXPECT_TRUE(Duel::HasFlagEffect(me, CARD_MAGICAL_MIDBREAKER)); })
      .Choose({field})
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && field.IsFaceup());
  // The flag exists while the Spell waits, as Inspect saw, and must not outlast the resolution.
  EXPECT_FALSE(Duel::HasFlagEffect(me, CARD_MAGICAL_MIDBREAKER));
  // With your Field Zone empty again and the opponent's still filled, the position fits the second
  // copy. It is refused because the name was used this turn.
  board.Destroy(opponent, field).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(CardFlow, NoFieldSpellFromTheDeckBesideYourOwn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFieldFromDeck);
  PlaceFieldSpell(board, me, LOCATION_DECK);
  PlaceFieldSpell(board, opponent, LOCATION_FZONE);
  // Your own Field Spell is the one difference from a position in which the activation is allowed.
  PlaceFieldSpell(board, me, LOCATION_FZONE);
  EXPECT_FALSE(board.CanActivate(spell));
}

// The activation names its End Phase hint once, as the one mask read in both turns.
TEST(CardFlow, TheDestroyedReturnGivesItsEndPhaseHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kDestroyedReturn), EFFECT_TYPE_ACTIVATE,
                    LOCATION_NONE, TIMING_END_PHASE, TIMING_END_PHASE);
}

}  // namespace
