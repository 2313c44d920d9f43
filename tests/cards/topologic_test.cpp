#include "board.h"

namespace {

constexpr Passcode kDiscarder = 22593417, kShuffler = 30064423;

const Plain kEffect = {.type = TYPE_EFFECT};
constexpr Zones kZoneTwo = Zones{1} << 2;

// A Link Monster in the left Extra Monster Zone that points down-right into its player's zone 2.
Card PointingLink(Board& board, Player player = me) {
  return board.Place(
      player, LOCATION_MZONE,
      {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_BOTTOM_RIGHT},
      {.sequence = 5});
}

// Special Summons the monster from the player's hand into that player's zone 2, or another.
void SummonIntoZoneTwo(Board& board, Player player, Card monster,
                       const std::function<Play&(Play&)>& answers = {}, Zones zones = kZoneTwo) {
  Play play = board.Do(
      player, [=](const Call&) { Duel::SpecialSummon(monster, player, {.zones = zones}); });
  (answers ? answers(play) : play).Resolve();
}

// A monster Special Summoned where a Link Monster points makes both players discard the same
// number: mine at random, theirs of their choice.
TEST(Topologic, TheDiscarderMakesBothPlayersDiscardAlike) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDiscarder, {.sequence = 0});
  PointingLink(board);
  board.Fill(me, LOCATION_HAND, 3);
  Group theirs = board.Fill(opponent, LOCATION_HAND, 3);
  Card summoned = board.Place(me, LOCATION_HAND, kEffect);
  SummonIntoZoneTwo(board, me, summoned, [&](Play& play) -> Play& {
    return play.Announce(2).By(opponent).Choose({theirs[0], theirs[1]});
  });
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_GRAVE) && theirs[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[2].IsLocation(LOCATION_HAND));
}

// The opponent discards nothing when they cannot match my number; my empty hand stops it all.
TEST(Topologic, TheDiscarderStopsWhenTheHandsCannotMatch) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDiscarder, {.sequence = 0});
  PointingLink(board);
  board.Fill(me, LOCATION_HAND, 2);
  Card lone = board.Place(opponent, LOCATION_HAND, Plain{});
  SummonIntoZoneTwo(board, me, board.Place(me, LOCATION_HAND, kEffect),
                    [](Play& play) -> Play& { return play.Announce(2); });
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  EXPECT_TRUE(lone.IsLocation(LOCATION_HAND));
}

// Its own summon does not answer, a monster summoned where the opponent's Link Monster points does,
// and the answer shares its use of the turn with the ignition effect.
TEST(Topologic, TheDiscarderAnswersSummonsWhereAnyLinkPointsOncePerTurn) {
  Board board;
  Card discarder = board.Place(me, LOCATION_EXTRA, kDiscarder);
  PointingLink(board);
  board.Fill(me, LOCATION_HAND, 1);
  board.Fill(opponent, LOCATION_HAND, 1);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, kEffect);
  board.SpecialSummon(discarder).Choose(materials).NeverOffering(discarder).Resolve();
  ASSERT_TRUE(discarder.IsLocation(LOCATION_MZONE));

  PointingLink(board, opponent);
  Card theirs = board.Place(opponent, LOCATION_HAND, kEffect);
  SummonIntoZoneTwo(board, opponent, theirs);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  SummonIntoZoneTwo(board, opponent, board.Place(opponent, LOCATION_HAND, kEffect),
                    [&](Play& play) -> Play& { return play.NeverOffering(discarder); });
}

// Extra Linked, it makes the opponent discard 2, and burns for 3000 only when that empties their
// hand; one card alone is discarded too.
TEST(Topologic, TheDiscarderBurnsWhenItEmptiesTheOpponentsHand) {
  for (int hand : {1, 2, 3}) {
    Board board;
    Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder, {.sequence = 5});
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_LINK | TYPE_EFFECT,
                 .level = 2,
                 .markers = LINK_MARKER_TOP_LEFT | LINK_MARKER_TOP_RIGHT},
                {.sequence = 2});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(board.CanActivate(discarder)) << "not yet Extra Linked";
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_BOTTOM_LEFT},
                {.sequence = 6});
    ASSERT_TRUE(discarder.IsExtraLinked());
    Group cards = board.Fill(opponent, LOCATION_HAND, hand);
    Play play = board.Activate(discarder);
    if (hand > 2) (void)play.By(opponent).Choose({cards[0], cards[1]});
    play.Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand > 2 ? 1 : 0);
    EXPECT_EQ(Duel::GetLP(opponent), hand > 2 ? 8000 : 5000) << hand;
    // It points down-left into my zone 0: a summon there would answer, but the turn's use is spent.
    board.Fill(me, LOCATION_HAND, 1);
    board.Fill(opponent, LOCATION_HAND, 1);
    EXPECT_FALSE(board.CanActivate(discarder)) << "once per turn";
    Card summoned = board.Place(me, LOCATION_HAND, kEffect);
    SummonIntoZoneTwo(
        board, me, summoned, [&](Play& p) -> Play& { return p.NeverOffering(discarder); },
        Zones{1});
    EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  }
}

// In an Extra Monster Zone it answers a summon where a Link Monster points with one of its three
// options, each once per turn; the first shuffles every other monster into the Deck.
TEST(Topologic, TheShufflerAppliesEachOptionOncePerTurn) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler, {.sequence = 5});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card left = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card summoned = board.Place(me, LOCATION_HAND, kEffect);
  ASSERT_TRUE(shuffler.GetLinkedZone() & kZoneTwo);
  SummonIntoZoneTwo(board, me, summoned, [](Play& play) -> Play& { return play.Option(0); });
  EXPECT_TRUE(summoned.IsLocation(LOCATION_DECK) && theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(shuffler.IsLocation(LOCATION_MZONE));

  SummonIntoZoneTwo(board, me, board.Place(me, LOCATION_HAND, kEffect),
                    [](Play& play) -> Play& { return play.Option(0); });
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
  SummonIntoZoneTwo(
      board, me, board.Place(me, LOCATION_HAND, kEffect),
      [&](Play& play) -> Play& { return play.Choose({extra}); }, Zones{1});
  EXPECT_TRUE(extra.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(left.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(board.WasShown(extra, me));
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card last = board.Place(me, LOCATION_HAND, kEffect);
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_MZONE).RemoveCard(shuffler), REASON_RULE);
  SummonIntoZoneTwo(board, me, last,
                    [&](Play& play) -> Play& { return play.NeverOffering(shuffler); });
  EXPECT_TRUE(last.IsLocation(LOCATION_MZONE));
}

// A summon where the opponent's Link Monster points answers too.
TEST(Topologic, TheShufflerAnswersWhereTheOpponentsLinkPoints) {
  Board board({.turn_player = opponent});
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler, {.sequence = 5});
  // Their Link Monster, in the other Extra Monster Zone, points down-left into their zone 0,
  // which my Link Monster does not point to.
  Card link =
      board.Place(opponent, LOCATION_MZONE,
                  {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_BOTTOM_LEFT},
                  {.sequence = 5});
  Card extra = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_HAND, kEffect);
  ASSERT_TRUE(link.GetLinkedZone(opponent) & Zones{1});
  ASSERT_FALSE(shuffler.GetLinkedZone(opponent) & Zones{1});
  SummonIntoZoneTwo(
      board, opponent, theirs, [&](Play& play) -> Play& { return play.By(me).Option(0); },
      Zones{1});
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
}

// In a Main Monster Zone it never answers, and its player cannot use the Extra Monster Zones it
// points to.
TEST(Topologic, TheShufflerActsOnlyFromAnExtraMonsterZone) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler, {.sequence = 2});
  Card link =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_BOTTOM});
  EXPECT_EQ(Duel::GetLocationCountFromEx(me, {}, link), 0);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_RIGHT},
              {.sequence = 0});
  Card summoned = board.Place(me, LOCATION_HAND, kEffect);
  board.Do(me, [=](const Call&) { Duel::SpecialSummon(summoned, me, {.zones = Zones{1} << 1}); })
      .NeverOffering(shuffler)
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

}  // namespace
