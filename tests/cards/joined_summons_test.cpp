/*
 * Runs duel scenarios for monsters that Special Summon themselves from the hand by an effect that
 * also does something else, such as sending a partner, negating a Fiend, tossing a coin or
 * shuffling cards into the Deck. Most tests first show that activation is refused or allowed under
 * a given board, then resolve it and check the locations. Others change the board between
 * activation and resolution through Meanwhile, or watch the later triggers and End Phase returns.
 * Each scenario gets its own Board, and once-per-turn limits are probed with a second copy on the
 * same Board.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBanishedFiendCaller = 14509651;
constexpr Passcode kWindCaller = 18300894;
constexpr Passcode kEdgeGuard = 19000848;
constexpr Passcode kPartnerCaller = 21051977;
constexpr Passcode kCoinCaller = 26259179;
constexpr Passcode kPartner = 67445676;
constexpr Passcode kSearched = 71593652;
constexpr Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

TEST(JoinedSummons, ThePartnerCallerSendsItsPartnerAndHasNoCountLimit) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kPartnerCaller);
  Card second = board.Place(me, LOCATION_HAND, kPartnerCaller);
  // The caller alone in the hand is not enough: a partner has to be there before activation.
  EXPECT_FALSE(board.CanActivate(first));
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  Card other = board.Place(me, LOCATION_HAND, kPartner);
  board.Activate(first).Choose(partner).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && partner.IsLocation(LOCATION_GRAVE));
  // The second copy resolves in the same turn, which a limit by name would forbid. One partner is
  // left in the hand, so no choice is scripted.
  board.Activate(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_GRAVE));
}

TEST(JoinedSummons, ThePartnerCallerStopsWithoutItsPartner) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kPartnerCaller);
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  // The partner leaves the hand after activation, so there is nothing to send, and the summon that
  // depends on the sending does not happen.
  board.Activate(caller)
      .Meanwhile([partner] { Duel::SendtoDeck(partner, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_HAND));
}

TEST(JoinedSummons, TheEdgeGuardNegatesAFiendAndThenSummonsItself) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kEdgeGuard);
  // Three near misses, each failing one condition: an effect monster that is no Fiend, a Fiend on
  // the opponent's field, and a Fiend without an effect.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_FIEND});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  EXPECT_FALSE(board.CanActivate(guard));
  Card fiend =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_FIEND});
  board.Activate(guard).Choose(fiend).Resolve();
  EXPECT_TRUE(fiend.IsDisabled());
  EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_HAND, kEdgeGuard);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(JoinedSummons, TheEdgeGuardSummonsNothingWhenTheNegationFails) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kEdgeGuard);
  Card fiend =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_FIEND});
  // Turned face-down before resolution, the Fiend can no longer be negated, and the guard stays in
  // the hand because its summon follows only a successful negation.
  board.Activate(guard)
      .Meanwhile([fiend] { Duel::ChangePosition(fiend, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_HAND));
}

TEST(JoinedSummons, TheEdgeGuardProtectsItsPlayersEdgeZonesFromEffects) {
  Board board;
  // The guard stands in the middle zone, so it is not itself one of the edge cards. Zones count
  // from 0, which makes 0 and 4 the edges.
  board.Place(me, LOCATION_MZONE, kEdgeGuard, {.sequence = 2});
  // Face-down on purpose: the protection goes by the zone and not by the card's position.
  Card left =
      board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE, .sequence = 0});
  Card right = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  Card inner = board.Place(me, LOCATION_MZONE, {}, {.sequence = 1});
  // Also in an edge zone, but on the other side of the field, where the guard's protection does
  // not reach.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 0});
  board.Destroy(opponent, Group::FromCards({left, right, inner})).Resolve();
  board.Destroy(me, theirs).Resolve();
  EXPECT_TRUE(left.IsOnField() && right.IsOnField());
  EXPECT_FALSE(inner.IsOnField() || theirs.IsOnField());
}

TEST(JoinedSummons, TheEdgeGuardSearchesFromTheGraveyardOncePerTurn) {
  Board board;
  Card searched = board.Place(me, LOCATION_DECK, kSearched);
  // A spare copy stays in the Deck, so the second guard would still have something to find and
  // only the once-per-turn limit holds it back.
  board.Place(me, LOCATION_DECK, kSearched);
  Card guard = board.Place(me, LOCATION_HAND, kEdgeGuard);
  Card second = board.Place(me, LOCATION_HAND, kEdgeGuard);
  board.SendToGrave(me, guard).Trigger(guard).Choose(searched).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searched, opponent));
  board.SendToGrave(me, second).Resolve();
}

TEST(JoinedSummons, TheCoinNamesTheFieldAndItsControllerDraws) {
  // Heads names the activating player's field, tails the opponent's. The first entry spells out
  // std::pair so that the braced one after it can take its type.
  for (auto [coin, field] : {std::pair(COIN_HEADS, me), {COIN_TAILS, opponent}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCoinCaller);
    // Counted after the caller is placed, so it includes the caller when the field is mine.
    int hand = Duel::GetFieldGroupCount(field, LOCATION_HAND);
    board.Rig({coin});
    board.Activate(caller).Forced(caller).Resolve();
    EXPECT_TRUE(caller.IsControler(field) && caller.IsLocation(LOCATION_MZONE));
    // The controller draws 2. On my side the caller also left the hand, so the change is 2 - 1 =
    // 1; the opponent's hand never held it and grows by the full 2.
    EXPECT_EQ(Duel::GetFieldGroupCount(field, LOCATION_HAND), hand + (field == me ? 1 : 2));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCoinCaller)));
  }
}

TEST(JoinedSummons, TheCoinCallerLandsNowhereWhenTheNamedFieldIsFull) {
  Board board;
  // Activation is still possible with my field full, since the toss could name the opponent's.
  // Heads then names the full one and the caller stays in the hand.
  board.Fill(me, LOCATION_MZONE, 5);
  Card caller = board.Place(me, LOCATION_HAND, kCoinCaller);
  board.Rig({COIN_HEADS});
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_HAND));
}

TEST(JoinedSummons, TheCoinCallerSummonsOnlyFromTheHandAndForAPlayerWhoMay) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCoinCaller);
  // Moved to the Graveyard before resolution, the caller is not summoned from there.
  board.Activate(caller)
      .Meanwhile([caller] { Duel::SendtoGrave(caller, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  Board locked;
  Card lock = locked.Place(me, LOCATION_SZONE, kSpell);
  // The lock binds the player who holds the Spell, so a caller in that player's hand cannot even
  // be activated.
  PlayerEffect(lock, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You).Register();
  EXPECT_FALSE(locked.CanActivate(locked.Place(me, LOCATION_HAND, kCoinCaller)));
}

TEST(JoinedSummons, TheCoinCallerDrawsOnlyAfterItsOwnSummon) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCoinCaller);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // Another card's effect does the summoning here, so the draw tied to the caller's own effect
  // must not follow.
  board.SummonByEffect(caller).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

TEST(JoinedSummons, TheWindCallerShufflesAWindCardIntoTheDeck) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kWindCaller);
  Card wind = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  // One WIND card is not enough, and adding a WATER one does not help. It takes two in the
  // Graveyard, although only one of them is shuffled back.
  EXPECT_FALSE(board.CanActivate(caller));
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(board.CanActivate(caller));
  Card other = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  // The caller's trigger on being summoned is optional and is declined here, to keep this test to
  // the shuffle.
  board.Activate(caller).Choose(wind).Decline(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wind.IsLocation(LOCATION_DECK) && other.IsLocation(LOCATION_GRAVE));
  // Brings the Graveyard back to two WIND cards, so the refusal comes from the turn limit and not
  // from a missing card.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kWindCaller)));
}

TEST(JoinedSummons, TheWindCallerPlacesARevealedMonsterAsTheOpponentsSpellOnce) {
  // Starting from an empty Deck leaves the two placed cards as the whole Deck. The monster, placed
  // last, is the one revealed.
  Board board{{.deck = 0}};
  Card spell = board.Place(opponent, LOCATION_DECK, kSpell);
  Card monster = board.Place(opponent, LOCATION_DECK);
  Card caller = board.Place(me, LOCATION_HAND, kWindCaller);
  board.Summon(caller).Trigger(caller).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_SZONE) && monster.IsControler(opponent));
  EXPECT_TRUE(monster.IsType(TYPE_SPELL | TYPE_CONTINUOUS) && !monster.IsType(TYPE_MONSTER));
  Card second = board.Place(me, LOCATION_GRAVE, kWindCaller);
  // The Spell is now the card to reveal and would be banished if the trigger worked again. It
  // stays in the Deck because the effect was already used this turn, by another copy.
  board.SummonByEffect(second).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

TEST(JoinedSummons, TheWindCallerBanishesAnythingElse) {
  Board board{{.deck = 0}};
  Card spell = board.Place(opponent, LOCATION_DECK, kSpell);
  Card caller = board.Place(me, LOCATION_GRAVE, kWindCaller);
  // Summoned by an effect from the Graveyard, the caller triggers just as it does after a Normal
  // Summon.
  board.SummonByEffect(caller).Trigger(caller).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(JoinedSummons, TheFiendCallerShufflesThreeBanishedFiends) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kBanishedFiendCaller);
  Group fiends =
      board.Fill(me, LOCATION_REMOVED, 2, {.race = RACE_FIEND}, {.position = POS_FACEUP});
  // None of these three counts: one Fiend is face-down, one is the opponent's, and one card is a
  // Zombie. Five cards are banished, yet only two qualify.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_REMOVED, {.race = RACE_FIEND}, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_ZOMBIE}, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(caller));
  // The third face-up Fiend of my own completes the set, and all three must then be found in the
  // Deck.
  fiends.Merge(board.Place(me, LOCATION_REMOVED, {.race = RACE_FIEND}, {.position = POS_FACEUP}));
  board.Activate(caller).Choose(fiends).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(fiends.Filter([](Card c) { return c.IsLocation(LOCATION_DECK); }).size(), 3);
}

TEST(JoinedSummons, TheFiendCallerSummonsOncePerTurnPerName) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kBanishedFiendCaller);
  Card second = board.Place(me, LOCATION_HAND, kBanishedFiendCaller);
  Group fiends =
      board.Fill(me, LOCATION_REMOVED, 3, {.race = RACE_FIEND}, {.position = POS_FACEUP});
  // Three more Fiends remain after the first summon, so the second copy has its material and is
  // refused for its name alone.
  board.Fill(me, LOCATION_REMOVED, 3, {.race = RACE_FIEND}, {.position = POS_FACEUP});
  board.Activate(caller).Choose(fiends).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(JoinedSummons, TheFiendCallerSummonsOnlyByEffects) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kBanishedFiendCaller);
  EXPECT_FALSE(board.CanSummon(caller) || board.CanSet(caller));
  board.SummonByEffect(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
}

TEST(JoinedSummons, TheFiendCallerComesBackWhenTheOpponentDestroysIt) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
  board.Place(me, LOCATION_SZONE, kSpell);
  Card a = board.Place(opponent, LOCATION_SZONE, kSpell);
  Card b = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, caller).Resolve();
  Card own = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
  // This copy is destroyed by its own player, so it must still be in the Graveyard after the End
  // Phase.
  board.Destroy(me, own).Resolve();
  // The return is mandatory and needs no consent, while the destruction after it is optional: Yes
  // accepts it and Choose picks the opponent's Spell.
  board.EndTurn().Forced(caller).Yes().Choose(a).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsOnField());
}

// The return waits on the card that the opponent destroyed: one banished and put back in the
// Graveyard before the End Phase is a new card there and does not come back, and of two copies
// destroyed together only one comes back, once per turn by name.
TEST(JoinedSummons, TheFiendCallerComesBackOnlyAsTheCardDestroyedAndOncePerTurn) {
  {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
    board.Destroy(opponent, caller).Resolve();
    board
        .Do(me,
            [caller](const Call&) {
              // Both moves happen within one effect, so the card is back in the Graveyard well
              // before the End Phase and only its identity there has changed.
              Duel::Remove(caller, POS_FACEUP, REASON_EFFECT);
              Duel::SendtoGrave(caller, REASON_EFFECT | REASON_RETURN);
            })
        .Resolve();
    // Without this check, a caller that never got back to the Graveyard would go unoffered for the
    // wrong reason.
    ASSERT_TRUE(caller.IsLocation(LOCATION_GRAVE));
    board.EndTurn().NeverOffering(caller).Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
  Card second = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
  board.Destroy(opponent, first + second).Resolve();
  // Both copies wait for the same End Phase. Once the first one's return is used, the second drops
  // out.
  board.EndTurn().Forced(first).NoLongerOffering(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// In the Graveyard the card's player is its owner: taken and then destroyed by the taker, it
// comes back to its owner at the End Phase; destroyed by its owner while the taker holds it, it
// stays.
TEST(JoinedSummons, TheFiendCallerTakenComesBackOnlyWhenTheTakerDestroysIt) {
  for (Player by : {opponent, me}) {
    SCOPED_TRACE(by == opponent ? "by the taker" : "by the owner");
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kBanishedFiendCaller);
    TakeIt(caller);
    ASSERT_TRUE(caller.IsControler(opponent));
    board.Destroy(by, caller).Resolve();
    // The card lies in its owner's Graveyard whoever destroyed it, so its location cannot tell the
    // two cases apart.
    ASSERT_TRUE(caller.IsLocation(LOCATION_GRAVE) && caller.IsControler(me));
    if (by == opponent) {
      board.EndTurn().Forced(caller).Resolve();
      EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsControler(me));
    } else {
      board.EndTurn().NeverOffering(caller).Resolve();
      EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
    }
  }
}

}  // namespace
