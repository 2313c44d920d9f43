/*
 * Plays two World Chalice cards, a Link Monster and a searcher, through short scripted duels. A
 * test places cards on a Board and scripts the prompts it expects on the Play an action returns.
 * Resolve ends the script, and the same Card handles then show where the cards went. Once-per-turn
 * limits are checked by going on with the same Board, since its turn has not ended, while an
 * unrelated case gets a fresh Board.
 */
#include "board.h"

namespace {

constexpr Passcode kSearcher = 21893603, kLink = 30194529;

const Plain kChalice = {.type = TYPE_EFFECT, .setcodes = {SET_WORLD_CHALICE}};
// For a Link Monster the level field holds the Link Rating, so this is a Link-1 with a single
// arrow.
const Plain kLinkOne = {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_TOP};

// From the left Extra Monster Zone it points to the Main Monster Zones 0 and 2. The draw counts the
// face-up World Chalice monsters there when it resolves.
TEST(WorldChalice, TheLinkDrawsForTheChalicesItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card a = board.Place(me, LOCATION_MZONE, kLinkOne, {.sequence = 1});
  Card b = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_LINK, .level = 2},
                       {.sequence = 3});
  // Two of the three Chalices stand where the Link will point. The one in zone 2 leaves before the
  // draw resolves, so the count is 1; a count fixed at activation would draw 2.
  board.Place(me, LOCATION_MZONE, kChalice, {.sequence = 0});
  Card leaving = board.Place(me, LOCATION_MZONE, kChalice, {.sequence = 2});
  board.Place(me, LOCATION_MZONE, kChalice, {.sequence = 4});  // not pointed to
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SpecialSummon(link)
      .Choose({a, b})
      .InZone(5)
      .Meanwhile([&] { Duel::SendtoGrave(leaving, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);

  // A second copy Link Summoned in the same turn draws nothing.
  Card second = board.Place(me, LOCATION_EXTRA, kLink);
  Card c = board.Place(me, LOCATION_MZONE, kLinkOne);
  Card d = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_LINK, .level = 2});
  board.SendToGrave(me, link).Resolve();
  // Zone 5 had to be emptied first. The Chalice in zone 0 is still pointed to, so a draw would
  // have something to count, and the unchanged hand shows the limit.
  board.SpecialSummon(second).Choose({c, d}).InZone(5).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// It needs Link Monsters; summoned another way it draws nothing and uses no count.
TEST(WorldChalice, TheLinkDrawsOnlyWhenLinkSummoned) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_MZONE, kLinkOne);
  board.Place(me, LOCATION_MZONE, Plain{});
  // Two monsters are there, so the number is not what fails: one of them is no Link Monster.
  EXPECT_FALSE(board.CanSpecialSummon(link));

  Board revived;
  Card other = revived.Place(me, LOCATION_GRAVE, kLink);
  // This filler keeps the revived Link out of zone 0. The later ASSERT makes sure that the Link
  // does point to the Chalice, without which an empty hand would prove nothing.
  revived.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 0});
  Card pointed = revived.Place(me, LOCATION_EMZONE, kChalice, {.sequence = 0});
  revived.SummonByEffect(other, {.ignore_revive_limit = true}).Resolve();
  ASSERT_EQ(other.GetLinkedGroup().GetFirst(), pointed);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// It may send itself, which then offers the summon from the hand; so does any other way from the
// field, but not from the Extra Deck.
TEST(WorldChalice, TheLinkTradesOneCardEachAndLeavesASummonBehind) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card chalice = board.Place(me, LOCATION_HAND, kChalice);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The first pick is the player's own card, the second the opponent's, and both sides hold an
  // alternative. The trigger needs no pick, as the other monster in the hand is no World Chalice
  // card.
  board.Activate(link)
      .Choose({link})
      .Choose({theirs})
      .Trigger(link)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(chalice.IsLocation(LOCATION_MZONE));

  Board twice;
  Card once = twice.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card mine = twice.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  twice.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card first = twice.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  twice.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  twice.Activate(once).Choose({mine}).Choose({first}).Resolve();
  // Each side still has a Trap to trade, so the refusal comes from the once-per-turn limit.
  EXPECT_FALSE(twice.CanActivate(once));

  Board extra;
  Card milled = extra.Place(me, LOCATION_EXTRA, kLink);
  extra.Place(me, LOCATION_HAND, kChalice);
  extra.SendToGrave(me, milled).NeverOffering(milled).Resolve();
}

TEST(WorldChalice, TheLinkNeedsACardOnEachField) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  EXPECT_FALSE(board.CanActivate(link));
  // The Link itself can be the player's card, so the opponent's side was the one lacking.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_TRUE(board.CanActivate(link));
}

TEST(WorldChalice, TheSearcherFindsAChaliceMonsterOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kChalice);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_WORLD_CHALICE}});
  // The World Chalice Spell in the Deck is not among the cards offered, as the search takes
  // monsters.
  board.Summon(searcher).Trigger(searcher).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
  // A new target in the Deck rules out an empty search as the reason for the silence that follows.
  board.Place(me, LOCATION_DECK, kChalice);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Any monster of the hand or the field pays, a face-down one too; the card is not shown.
TEST(WorldChalice, TheSearcherReturnsFromTheGraveyardForAMonster) {
  Board board;
  Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card facedown = board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(searcher).Choose({facedown}).Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(searcher.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(searcher, opponent));

  // Banished before it resolves, it stays banished.
  Board banished;
  Card gone = banished.Place(me, LOCATION_GRAVE, kSearcher);
  banished.Place(me, LOCATION_HAND, Plain{});
  // The monster in the hand is paid on activation, so the cost is spent even though nothing
  // returns.
  banished.Activate(gone)
      .Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));
  board.Place(me, LOCATION_HAND, Plain{});
  Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
  // Back on the first Board, where the effect was already used this turn: a monster could pay, yet
  // the second copy is refused.
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace
