/*
 * Checks Winged Beasts that chain one Normal Summon into the next, and the field card that does
 * the same from its zone. Most tests follow one path: a summon, a trigger that is accepted,
 * declined or must not be offered, a card fetched, then perhaps another Normal Summon. Using a
 * monster's effect forbids its player to Special Summon that turn, and an earlier Special Summon
 * rules the effect out, so the order of summons within a test matters. Uses count once per turn by
 * name, which is why the repeat tests hold two copies.
 */
#include "board.h"

namespace {

constexpr Passcode kRecoverer = 17827173, kSearcher = 18940725, kField = 28126717;
const Plain kFloo = {.setcodes = {SET_FLOOWANDEREEZE}, .race = RACE_WINGEDBEAST, .level = 1};
const Plain kWingedBeast = {.race = RACE_WINGEDBEAST};
constexpr Lying kFaceup = {.position = POS_FACEUP};

TEST(Floowandereeze, TheRecovererReturnsABanishedCardThenMayNormalSummonAWingedBeast) {
  Board board;
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  Card banished = board.Place(me, LOCATION_REMOVED, kFloo, kFaceup);
  // Two decoys follow: a face-down card of the right kind, and a face-up Winged Beast outside the
  // archetype. Neither may be offered.
  board.Place(me, LOCATION_REMOVED, kFloo, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, kWingedBeast, kFaceup);
  Card beast = board.Place(me, LOCATION_HAND, kWingedBeast);
  board.Place(me, LOCATION_HAND);  // not a Winged Beast
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(recoverer)
      .Trigger(recoverer)
      .Offering({banished})
      .Respond(watcher)
      .By(me)
      .Yes()
      .Choose(beast)
      .Resolve();
  // The opponent starts at 8000, and the extra 100 comes from the watcher answering an effect that
  // targets. By(me) then hands the script back to me after the opponent's response.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  // No Special Summon for the rest of the turn.
  Card other = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent));
}

TEST(Floowandereeze, TheSearcherAddsALowWingedBeastAndTheSummonMayBeRefused) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_WINGEDBEAST, .level = 4});
  // One Level too high here, and the wrong race at the right Level below; each decoy fails a
  // single condition.
  board.Place(me, LOCATION_DECK, {.race = RACE_WINGEDBEAST, .level = 5});
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST, .level = 4});
  board.Summon(searcher).Trigger(searcher).Offering({wanted}).No().Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
}

// Having Special Summoned this turn, a player cannot pay for either effect.
TEST(Floowandereeze, AfterASpecialSummonTheirEffectsAreNotOffered) {
  Board board;
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, kWingedBeast);
  Card banished = board.Place(me, LOCATION_REMOVED, kRecoverer, kFaceup);
  // Both effects have what they need: the deck holds a Winged Beast, and the searcher's own Normal
  // Summon is what the banished card waits for. The Special Summon made beforehand is what keeps
  // them from being offered.
  board.Summon(searcher).NeverOffering(searcher).NeverOffering(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

TEST(Floowandereeze, TheirTriggersMayBeDeclinedAndServeOncePerTurnByName) {
  Board board;
  board.Place(me, LOCATION_DECK, kWingedBeast);
  Card first = board.Place(me, LOCATION_HAND, kSearcher);
  board.Summon(first).Decline(first).Resolve();
  EXPECT_EQ(Duel::GetActivityCount(me, ACTIVITY_SPSUMMON), 0);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me));
  // Duel's functions name no Board, so the questions about the first duel are asked before this
  // second one is built.
  Board other;
  Group deck = other.Fill(me, LOCATION_DECK, 2, kWingedBeast);
  Group copies =
      other.Place(me, LOCATION_HAND, kSearcher) + other.Place(me, LOCATION_HAND, kSearcher);
  // The second copy is Normal Summoned by the first one's effect and would trigger in turn, but
  // the name has been used. Hence no answer is scripted for it and deck[1] stays put.
  other.Summon(copies[0]).Trigger(copies[0]).Choose(deck[0]).Yes().Choose(copies[1]).Resolve();
  EXPECT_TRUE(copies[1].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(deck[1].IsLocation(LOCATION_DECK));
}

TEST(Floowandereeze, TheRecovererServesOncePerTurnByName) {
  Board board;
  Group banished = board.Fill(me, LOCATION_REMOVED, 2, kFloo, kFaceup);
  Group copies =
      board.Place(me, LOCATION_HAND, kRecoverer) + board.Place(me, LOCATION_HAND, kRecoverer);
  board.Summon(copies[0]).Trigger(copies[0]).Choose(banished[0]).Yes().Choose(copies[1]).Resolve();
  EXPECT_TRUE(copies[1].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(banished[1].IsLocation(LOCATION_REMOVED));
}

TEST(Floowandereeze, FaceUpTheyAreBanishedOnLeavingFaceDownNot) {
  for (auto [position, where] :
       {std::pair(POS_FACEUP_ATTACK, LOCATION_REMOVED), {POS_FACEDOWN_DEFENSE, LOCATION_GRAVE}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, kRecoverer, {.position = position});
    board.Destroy(opponent, monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(where));
  }
  // Destruction is not the only way out that ends in banishment: a face-up monster returned to the
  // hand is banished as well.
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kSearcher);
  board.SendToHand(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

// From banishment, it answers only its own player's Normal Summon of a Winged Beast.
TEST(Floowandereeze, BanishedTheyReturnWhenTheirPlayerNormalSummonsAWingedBeast) {
  struct Case {
    Player summoner;
    Race race;
    bool normal;
    bool offered;
  };
  // The first row meets all three conditions, and each of the others breaks exactly one: the race,
  // the kind of summon, or the player who summons.
  for (auto [summoner, race, normal, offered] :
       {Case{me, RACE_WINGEDBEAST, true, true}, Case{me, RACE_BEAST, true, false},
        Case{me, RACE_WINGEDBEAST, false, false}, Case{opponent, RACE_WINGEDBEAST, true, false}}) {
    Board board({.turn_player = summoner});
    Card banished = board.Place(me, LOCATION_REMOVED, kRecoverer, kFaceup);
    Card monster = board.Place(summoner, LOCATION_HAND, {.race = race});
    if (offered) {
      board.Summon(monster).Trigger(banished).Resolve();
      EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
      // Returning from banishment carries the same price as the effect on summon: no Special
      // Summon for the rest of the turn.
      EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
    } else if (normal) {
      board.Summon(monster).NeverOffering(banished).Resolve();
    } else {
      board.SummonByEffect(monster).NeverOffering(banished).Resolve();
    }
    if (!offered) {
      EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
    }
  }
}

TEST(Floowandereeze, TheFieldRevealsBanishesAnotherNameAndNormalSummons) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, kFaceup);
  Card revealed = board.Place(me, LOCATION_HAND, kFloo);
  board.Place(me, LOCATION_DECK, {.code = revealed.GetCode()});
  Card other = board.Place(me, LOCATION_DECK, {.setcodes = {SET_FLOOWANDEREEZE}});
  board.Activate(field).Choose({revealed}).Offering({other}).Resolve();
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revealed.IsLocation(LOCATION_MZONE) && revealed.IsControler(me));
  EXPECT_EQ(revealed.GetSummonPlayer(), me);
  // The hand and deck are stocked again so that the refusal below comes from the spent use and not
  // from a lack of cards.
  board.Place(me, LOCATION_HAND, kFloo);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_FLOOWANDEREEZE}});
  EXPECT_FALSE(board.CanActivate(field));  // once per turn by name
}

TEST(Floowandereeze, TheFieldNeedsALevel1HiddenMonsterAndAnotherNameInTheDeck) {
  struct Case {
    Plain hand;
    bool shown;
    bool other_name;
    bool offered;
  };
  Plain level2 = kFloo;
  level2.level = 2;
  // The first row has all that is needed. The others are refused in turn for a Level 2 monster,
  // for one already public and so not revealable, for a deck that holds just a card of the
  // monster's own name, and for a Winged Beast outside the archetype.
  for (auto [hand, shown, other_name, offered] :
       {Case{kFloo, false, true, true}, Case{level2, false, true, false},
        Case{kFloo, true, true, false}, Case{kFloo, false, false, false},
        Case{kWingedBeast, false, true, false}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField, kFaceup);
    Card monster = board.Place(me, LOCATION_HAND, hand);
    if (shown) board.Affect(monster, EFFECT_PUBLIC);
    if (other_name) {
      board.Place(me, LOCATION_DECK, {.setcodes = {SET_FLOOWANDEREEZE}});
    } else {
      board.Place(me, LOCATION_DECK, {.code = monster.GetCode()});
    }
    EXPECT_EQ(board.CanActivate(field), offered);
  }
}

TEST(Floowandereeze, TheFieldAnswersTheOpponentsNormalSummonOnce) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField, kFaceup);
  Card field = Duel::GetFieldCard(me, LOCATION_FZONE, 0);
  Group mine = board.Fill(me, LOCATION_HAND, 2, kFloo);
  board.Summon(board.Place(opponent, LOCATION_HAND))
      .Trigger(field)
      .By(me)
      .Choose(mine[0])
      .Resolve();
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_MZONE));
  Card second = board.Place(opponent, LOCATION_HAND);
  // An effect performs this summon, so a second one can follow in the same turn. mine[1] is still
  // in hand and could be summoned, which leaves the spent use as the reason for no offer.
  board.Do(opponent, [&](const Call&) { Duel::Summon(opponent, second); })
      .NeverOffering(field)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && mine[1].IsLocation(LOCATION_HAND));
}

TEST(Floowandereeze, TheFieldIgnoresItsOwnPlayersSummon) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, kFaceup);
  // This gives the field a monster to summon, so it stays silent because of who summoned and not
  // for want of a card.
  Card floo = board.Place(me, LOCATION_HAND, kFloo);
  board.Summon(board.Place(me, LOCATION_HAND)).NeverOffering(field).Resolve();
  EXPECT_TRUE(floo.IsLocation(LOCATION_HAND));
}

}  // namespace
