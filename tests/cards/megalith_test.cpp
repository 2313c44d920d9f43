/*
 * Plays kRitualist and kStone in scripted duels and checks where cards end up, for what reason,
 * and what the players were offered. A test places cards on a Board, opens a play with Do,
 * Activate, Attack or SummonByEffect, then lists the answers in the order the prompts come up.
 * Resolve closes that list, and the expectations after it read the outcome through the Card
 * handles and Duel. Limits that last a turn belong to a Board, so the tests and loop passes build
 * their own, and a second attempt on the same Board is how a limit is checked.
 */
#include "board.h"

namespace {

constexpr Passcode kRitualist = 25726386, kStone = 29876299;

// Level 8 lets the tests pay for it exactly, with 4 + 4 or with a single 8, and also makes it a
// valid high card for the stone's search.
const Plain kMegalithRitual = {
    .type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_MEGALITH}, .level = 8, .attack = 2000};

// An opposing Trap that targets one card on my field, or on its own player's, to destroy it.
Card TargetingTrap(Board& board, bool mine) {
  // The selectors are read from the side of the trap's owner, the opponent: Theirs therefore
  // reaches my cards, and Yours the opponent's own monsters.
  return board.PlaceQuick(
      opponent, TYPE_TRAP,
      action::DestroyTarget(mine ? Theirs(LOCATION_ONFIELD) : Yours(LOCATION_MZONE)));
}

TEST(Megalith, TheRitualistCallsAnotherMegalithRitualWithoutTributingItself) {
  Board board({.turn_player = opponent});
  Card ritualist = board.Place(me, LOCATION_HAND, kRitualist);
  Card ritual = board.Place(me, LOCATION_HAND, kMegalithRitual);
  // The two Tributes add up to the Ritual Monster's Level: 4 + 4 = 8.
  Card first = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card second = board.Place(me, LOCATION_MZONE, {.level = 4});
  // The effect does nothing; it only opens a chain in the opponent's turn, to which the card in my
  // hand can respond.
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(ritualist)
      .Choose({ritual})
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(ritualist.IsLocation(LOCATION_GRAVE));
  // The reason tells a discarded ritualist from a Tributed one, since both would lie in the
  // Graveyard.
  EXPECT_TRUE(ritualist.IsReason(REASON_DISCARD));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ritual.IsRitualSummoned());
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  // Once per turn by name.
  board.Place(me, LOCATION_HAND, kMegalithRitual);
  // A new Ritual Monster in hand and a Tribute of Level 8 give the second copy all it needs, so
  // the refusal below can't come from a missing piece.
  board.Place(me, LOCATION_MZONE, {.level = 8});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRitualist)));
}

// Not a Ritual Monster of another archetype, not itself, not with itself as the only Tribute, not
// outside the Main Phase.
TEST(Megalith, TheRitualistsNearMisses) {
  // Setup 0 has a Ritual Monster without the archetype and an empty field. Setup 1 has a Tribute
  // but no Ritual Monster besides the ritualist. Setup 2 has a proper Level 8 target, but the
  // field covers only 4 of its 8 Levels and the ritualist may not fill the gap.
  for (int setup : {0, 1, 2}) {
    Board board;
    Card ritualist = board.Place(me, LOCATION_HAND, kRitualist);
    if (setup == 0) board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_RITUAL, .level = 4});
    if (setup != 0) board.Place(me, LOCATION_MZONE, {.level = 4});
    if (setup == 2)
      board.Place(me, LOCATION_HAND,
                  {.type = TYPE_EFFECT | TYPE_RITUAL, .setcodes = {SET_MEGALITH}, .level = 8});
    EXPECT_FALSE(board.CanActivate(ritualist)) << setup;
  }
  Board board;
  Card ritualist = board.Place(me, LOCATION_HAND, kRitualist);
  board.Place(me, LOCATION_HAND, kMegalithRitual);
  board.Place(me, LOCATION_MZONE, {.level = 8});
  Card attacker = board.Place(me, LOCATION_MZONE);
  // This shows that the hand and field suffice in the Main Phase, so that its absence during the
  // attack is down to the phase alone.
  EXPECT_TRUE(board.CanActivate(ritualist));
  board.Attack(attacker).NeverOffering(ritualist).Resolve();
}

TEST(Megalith, TheRitualistNegatesAnActivationThatTargetsYourCard) {
  Board board({.turn_player = opponent});
  Card ritualist = board.Place(me, LOCATION_MZONE, kRitualist);
  Card ritual = board.Place(me, LOCATION_GRAVE, kMegalithRitual);
  Card other = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_RITUAL});
  // Noted before the play, to check afterwards that this card has not left the Deck.
  Card deck_top = Duel::GetDecktopGroup(me, 1).GetFirst();
  Card trap = TargetingTrap(board, true);
  // The first choice is the trap's target, the second the Ritual Monster in my Graveyard that the
  // ritualist returns to the Deck.
  board.Activate(trap).Choose({ritualist}).By(me).Respond(ritualist).Choose({ritual}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ritualist.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_DECK));
  // Being in the Deck is not enough: the returned card must not be the next one drawn.
  EXPECT_NE(Duel::GetDecktopGroup(me, 1).GetFirst(), ritual);
  EXPECT_TRUE(deck_top.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsReason(REASON_DESTROY));
  // Once per turn.
  Card again = TargetingTrap(board, true);
  // The first Ritual Monster has gone to the Deck, so without another the ritualist would stay
  // silent for want of one, not because of its limit.
  board.Place(me, LOCATION_GRAVE, kMegalithRitual);
  board.Activate(again).Choose({ritualist}).NeverOffering(ritualist).Resolve();
  // The trap went through this time, which confirms that nothing negated it.
  EXPECT_TRUE(ritualist.IsLocation(LOCATION_GRAVE));
}

TEST(Megalith, TheRitualistIgnoresActivationsOnTheOpponentsOwnCardsOrWithoutARitualInTheGrave) {
  // One condition fails in each pass. With false, a Ritual Monster waits in my Graveyard but the
  // trap targets the opponent's own monster. With true, the trap targets the ritualist, but the
  // Megalith in the Graveyard is no Ritual Monster.
  for (bool mine : {false, true}) {
    Board board({.turn_player = opponent});
    Card ritualist = board.Place(me, LOCATION_MZONE, kRitualist);
    if (!mine) board.Place(me, LOCATION_GRAVE, kMegalithRitual);
    if (mine) board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_MEGALITH}});
    Card own = board.Place(opponent, LOCATION_MZONE);
    Card trap = TargetingTrap(board, mine);
    board.Activate(trap).Choose({mine ? ritualist : own}).NeverOffering(ritualist).Resolve();
  }
}

TEST(Megalith, TheStoneSearchesALowAndAHighMegalith) {
  Board board;
  Card stone = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  Card fodder = board.Place(me, LOCATION_HAND);
  Card low = board.Place(me, LOCATION_DECK, {.setcodes = {SET_MEGALITH}, .level = 4});
  Card high = board.Place(me, LOCATION_DECK, kMegalithRitual);
  // This card and the next must be missing from the offer: Level 5 lies between the low and the
  // high range, and the Level 8 card is no Megalith.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_MEGALITH}, .level = 5});
  board.Place(me, LOCATION_DECK, {.level = 8});
  // The fodder is discarded first. Both ranges are then offered together, and the picks follow as
  // low, then high.
  board.Activate(stone, 0)
      .Choose({fodder})
      .Offering({low, high})
      .Choose({low})
      .Choose({high})
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND) && high.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(high, opponent));
  EXPECT_FALSE(
      board.CanActivate(board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP}), 0));
}

TEST(Megalith, TheStoneNeedsBothLevels) {
  // Both Megaliths in the Deck share one Level, so one half of the search is always lacking: two
  // of Level 3 leave no high card, two of Level 9 no low one.
  for (int other : {3, 9}) {
    Board board;
    Card stone = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_MEGALITH}, .level = other});
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_MEGALITH}, .level = other});
    EXPECT_FALSE(board.CanActivate(stone, 0)) << other;
  }
}

// Two copies: the first answers the Ritual Summon with the draw, the second can then only Tribute.
TEST(Megalith, TheStoneRewardsARitualSummonWithEachOptionOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  Card ritual = board.Place(me, LOCATION_HAND, kMegalithRitual);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  // Counted with the Ritual Monster in hand but before the ritualist is placed. The ritualist
  // discards itself, so counting it would put the sum below off by one. From 1 card: 1 - 1 for the
  // summon, + 2 drawn, - 1 discarded, leaves 1.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  Card ritualist = board.Place(me, LOCATION_HAND, kRitualist);
  board.Place(me, LOCATION_MZONE, {.level = 8});
  // The chain resolves backwards: the second stone's Tribute is chosen first, then ChooseAny picks
  // the discard after the first stone's draw. The second stone isn't asked for an option, as only
  // one is left to it.
  board.Activate(ritualist)
      .Choose({ritual})
      .Trigger(first)
      .Option(aux::Stringid(kStone, 2))
      .Trigger(second)
      .Choose({victim})
      .ChooseAny()
      .Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2 - 1);
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // The victim must be Tributed; a destroyed monster would reach the Graveyard too.
  EXPECT_TRUE(victim.IsReason(REASON_RELEASE));
}

// The draw option declares a draw of 2 cards and a discard of 1 for its player, as amounts.
TEST(Megalith, TheStonesDrawAndDiscardAreDeclaredAsAmounts) {
  Board board;
  Card stone = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  Card ritual = board.Place(me, LOCATION_HAND, kMegalithRitual);
  Card ritualist = board.Place(me, LOCATION_HAND, kRitualist);
  board.Place(me, LOCATION_MZONE, {.level = 8});
  board.Activate(ritualist)
      .Choose({ritual})
      .Trigger(stone)
      .Option(aux::Stringid(kStone, 2))
      .Inspect([] {
        // The ritualist's effect has resolved by now, so the stone's trigger is link 1 of a new
        // chain. The lambda runs between its activation and its resolution.
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        // Stops the lambda before an empty optional is dereferenced; the rest of the test still
        // runs.
        ASSERT_TRUE(info.has_value());
        // No particular cards are named, so the count is 0 and the amount stands in param.
        EXPECT_EQ(info->count, 0);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->param, 2);
        std::optional<OperationInfo> discard = Duel::GetOperationInfo(1, CATEGORY_HANDES);
        ASSERT_TRUE(discard.has_value());
        EXPECT_EQ(discard->count, 0);
        EXPECT_EQ(discard->player, me);
        EXPECT_EQ(discard->param, 1);
      })
      .ChooseAny()
      .Resolve();
}

// One copy answers once per turn, even with the other option still open.
TEST(Megalith, TheStoneAnswersOneRitualSummonPerTurn) {
  Board board;
  Card stone = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  // Keeps the Tribute option possible at the second summon, so that only the stone's own limit can
  // silence it.
  board.Place(opponent, LOCATION_MZONE);
  board.Fill(me, LOCATION_DECK, 3);
  // Giving the summon type makes this a Ritual Summon without using the ritualist.
  board
      .SummonByEffect(board.Place(me, LOCATION_HAND, kMegalithRitual), {.type = SUMMON_TYPE_RITUAL})
      .Trigger(stone)
      .Option(aux::Stringid(kStone, 2))
      .ChooseAny()
      .Resolve();
  board
      .SummonByEffect(board.Place(me, LOCATION_HAND, kMegalithRitual), {.type = SUMMON_TYPE_RITUAL})
      .NeverOffering(stone)
      .Resolve();
}

// Not for a Megalith summoned otherwise, nor for the opponent's Ritual Summon.
TEST(Megalith, TheStoneWantsYourRitualSummonOfAMegalith) {
  // The three summons can share one Board because the stone answers none of them and so never uses
  // up its turn. They fail in turn on the summon type, the archetype and the player.
  Board board;
  Card stone = board.Place(me, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMegalithRitual))
      .NeverOffering(stone)
      .Resolve();
  board
      .SummonByEffect(
          board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_RITUAL, .level = 8}),
          {.type = SUMMON_TYPE_RITUAL})
      .NeverOffering(stone)
      .Resolve();
  board
      .SummonByEffect(board.Place(opponent, LOCATION_HAND, kMegalithRitual),
                      {.type = SUMMON_TYPE_RITUAL})
      .NeverOffering(stone)
      .Resolve();
}

// The stone's two searched cards are chosen at resolution and declared for no player: here they
// are the opponent's.
TEST(Megalith, TheStonesSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card stone = board.Place(opponent, LOCATION_SZONE, kStone, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_MEGALITH}, .level = 4});
  board.Place(opponent, LOCATION_DECK, kMegalithRitual);
  // The first answer pays the discard. The declaration is read before the last two answers pick
  // the low and the high card.
  board.Activate(stone, 0)
      .ChooseAny()
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

}  // namespace
