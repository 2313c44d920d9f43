/*
 * Plays short scripted duels to pin down when four reward cards pay out and how much. Each test
 * puts cards on a fresh Board, scripts what both players do, ends the script with Resolve, and
 * only then reads hand sizes, locations, hints or whether a card can be activated. Adding and
 * Tributing build the operations that Board::Do runs for a given player, and that player matters:
 * the Tribute tests expect different results depending on who acts. Expected hand sizes are
 * absolute where the hand starts empty, and relative to a count taken earlier where other cards
 * may have reached it.
 */
#include "board.h"

namespace {

constexpr Passcode kWatch = 1372887, kChoice = 25311006, kTributes = 26285788, kDragons = 27770341;
constexpr Plain kDragon = {.race = RACE_DRAGON};

int Hand(Player p) { return Duel::GetFieldGroupCount(p, LOCATION_HAND); }

std::function<void(const Call&)> Adding(std::vector<Card> cards) {
  // The list is captured by value because the returned function outlives this call; a reference to
  // the parameter would dangle by the time the operation runs.
  return [cards](const Call&) {
    // One call per card makes separate moves, so a list of two cards tests whether the reward
    // counts moves or chain links.
    for (Card c : cards) Duel::SendtoHand(c, REASON_EFFECT);
  };
}

TEST(TurnRewards, EachChainLinkThatAddsForTheOpponentPaysOneCard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kWatch);
  Card copy = board.Place(me, LOCATION_SZONE, kWatch);
  Group deck = Duel::GetFieldGroup(opponent, LOCATION_DECK);
  Card grave = board.Place(opponent, LOCATION_GRAVE);
  Card banished = board.Place(opponent, LOCATION_REMOVED);
  Card field = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
  board.Do(opponent, Adding({deck[0], deck[1]})).Resolve();  // two moves in one link
  EXPECT_EQ(Hand(me), 1);
  // None of the next three plays may pay: cards returning from banishment or the field, a draw,
  // and an addition to my own hand. The count goes from 1 to 2 only because my own card arrives,
  // and the later addition from the Graveyard brings it to 3.
  board.Do(opponent, Adding({banished, field})).Resolve();
  board.Do(opponent, [](const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }).Resolve();
  board.Do(me, Adding({mine})).Resolve();
  EXPECT_EQ(Hand(me), 2);  // the one above, and mine
  board.Do(opponent, Adding({grave})).Resolve();
  EXPECT_EQ(Hand(me), 3);
}

TEST(TurnRewards, AnAdditionWithoutAnActingEffectPaysAtOnce) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kWatch)).Resolve();
  Group deck = Duel::GetFieldGroup(opponent, LOCATION_DECK);
  // Called straight from the test, this move belongs to no chain link, so there is no link whose
  // end the reward could wait for.
  Duel::SendtoHand(deck[0], REASON_RULE);
  board.Settle().Resolve();
  EXPECT_EQ(Hand(me), 1);
  // A continuous effect pays for each of its additions.
  Card holder = board.Place(opponent, LOCATION_MZONE);
  Watcher(holder, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetOperation([](const Call& call) {
        Group cards = Duel::GetFieldGroup(call.tp, LOCATION_DECK);
        Duel::SendtoHand(cards[0], REASON_EFFECT);
        Duel::SendtoHand(cards[1], REASON_EFFECT);
      })
      .Register();
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  // One card from the rule addition plus one for each of the two moves in the operation makes 3.
  // The summoned monster was placed in my hand but has left it for the field, so it adds nothing.
  EXPECT_EQ(Hand(me), 3);
}

TEST(TurnRewards, TheWatchersStopWithTheTurn) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kWatch)).Resolve();
  board.EndTurn().Resolve();
  // Counted after the turn has changed, so that whatever reached my hand until then cannot be
  // mistaken for a reward.
  int hand = Hand(me);
  Group deck = Duel::GetFieldGroup(opponent, LOCATION_DECK);
  board.Do(opponent, Adding({deck[0]})).Resolve();
  EXPECT_EQ(Hand(me), hand);
}

TEST(TurnRewards, OnlyAnOpposingMonsterEffectInAMainPhaseOpensTheChoice) {
  enum Moment { kNothing, kMainPhase, kBattlePhase, kSpell, kMine };
  for (Moment moment : {kNothing, kMainPhase, kBattlePhase, kSpell, kMine}) {
    SCOPED_TRACE(moment);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kChoice);
    // The kSpell case is played with a Trap: the point is an opposing effect that is not a
    // monster's. In the kMine case the monster is right but the player is wrong.
    Card answer = board.PlaceQuick(moment == kMine ? me : opponent,
                                   moment == kSpell ? TYPE_TRAP : TYPE_MONSTER);
    Card move = board.PlaceQuick(me);
    if (moment == kBattlePhase) {
      board.ToBattlePhase().RespondWhen([] { return Duel::IsBattlePhase(); }, answer).Resolve();
    }
    if (moment == kMainPhase || moment == kSpell) board.Activate(move).Respond(answer).Resolve();
    if (moment == kMine) board.Activate(answer).Resolve();
    // Leaving the Battle Phase puts the test back in a Main Phase, so a refusal must come from
    // when the monster effect was used, not from the phase in which the spell is tried.
    if (moment == kBattlePhase) board.ToMainPhase2().Resolve();
    EXPECT_EQ(board.CanActivate(spell), moment == kMainPhase);
  }
}

// Starting point for the tests of the choice: an opposing monster effect has already answered mine
// in the Main Phase, so the spell can be activated. Members are initialised in the order of
// declaration, so board must stay first, as the cards below are placed on it; the constructor body
// runs once they all exist.
struct Opened {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kChoice);
  Card copy = board.Place(me, LOCATION_SZONE, kChoice);
  Card answer = board.PlaceQuick(opponent, TYPE_MONSTER);
  Opened() { board.Activate(board.PlaceQuick(me)).Respond(answer).Resolve(); }
};

TEST(TurnRewards, TheChoiceDrawsTakesControlOrShufflesAHandCardAway) {
  {
    Opened o;
    o.board.Activate(o.spell).Option(aux::Stringid(kChoice, 1)).Resolve();
    EXPECT_EQ(Hand(me), 2);
    EXPECT_FALSE(o.board.CanActivate(o.copy));
  }
  {
    Opened o;
    Card monster = o.board.Place(opponent, LOCATION_MZONE);
    o.board.Activate(o.spell).Option(aux::Stringid(kChoice, 2)).Choose(monster).Resolve();
    EXPECT_TRUE(monster.IsControler(me));
    // Control lasts only for the turn, so the monster must be back with the opponent after it
    // ends.
    o.board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsControler(opponent));
  }
  {
    Opened o;
    Card held = o.board.Place(opponent, LOCATION_HAND);
    Card other = o.board.Place(opponent, LOCATION_HAND);
    o.board.Activate(o.spell).Option(aux::Stringid(kChoice, 3)).Choose(held).Resolve();
    // The card that was not chosen was shown to me as well, so the choice is made from the whole
    // revealed hand, while only the chosen card leaves it.
    EXPECT_TRUE(o.board.WasShown(other, me));
    EXPECT_TRUE(held.IsLocation(LOCATION_DECK) && other.IsLocation(LOCATION_HAND));
  }
}

TEST(TurnRewards, TheChoiceOffersOnlyWhatCanBeDone) {
  Opened o;
  // An empty Deck rules out the draw. The next line rules out taking control, since the opponent's
  // answering monster would otherwise be a target.
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_DECK), REASON_EFFECT);
  o.board.Affect(o.answer, EFFECT_CANNOT_CHANGE_CONTROL);
  Card held = o.board.Place(opponent, LOCATION_HAND);
  o.board.Activate(o.spell).Choose(held).Resolve();  // the only option is the third
  EXPECT_TRUE(held.IsLocation(LOCATION_DECK));
}

TEST(TurnRewards, OnlyTheOpponentsHandOpensTheShuffle) {
  Opened o;
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_DECK), REASON_EFFECT);
  o.board.Affect(o.answer, EFFECT_CANNOT_CHANGE_CONTROL);
  // A card in my own hand must not open the option. The check is refused here and passes only once
  // the opponent holds a card.
  o.board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(o.board.CanActivate(o.spell));  // their Deck is no hand
  o.board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(o.board.CanActivate(o.spell));
}

std::function<void(const Call&)> Tributing(Group monsters) {
  // Release names no player, so the one who Tributes is whoever the operation is run for through
  // Board::Do.
  return [monsters](const Call&) { Duel::Release(monsters, REASON_EFFECT); };
}

TEST(TurnRewards, TheEndPhaseRewardFollowsTheTurnsTributes) {
  for (int tributes : {0, 1, 2, 3}) {
    SCOPED_TRACE(tributes);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kTributes);
    Card copy = board.Place(me, LOCATION_SZONE, kTributes);
    // At most two monsters are Tributed before the activation. For 3 the loop Tributes two here
    // and one after the spell has resolved, which shows that both sides of the activation add to
    // the same count.
    Group earlier = board.Fill(me, LOCATION_MZONE, std::min(tributes, 2));
    board.Do(me, Tributing(earlier)).Resolve();  // before the activation, they count too
    board.Activate(spell).Resolve();
    EXPECT_FALSE(board.CanActivate(copy));
    if (tributes == 3) board.Do(me, Tributing(board.Place(me, LOCATION_MZONE))).Resolve();
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card own = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Play end = board.EndTurn();
    // The choices are added to the stored Play itself, so the returned value can be dropped; they
    // must be in place before Resolve runs the End Phase.
    if (tributes == 2) (void)end.ChooseAny(2);
    if (tributes == 3) (void)end.Choose({theirs});  // up to 3
    end.Resolve();
    // The rewards replace one another instead of adding up: 1 Tribute gives one card, 2 give two,
    // and 3 give none but send the opposing card to the Graveyard.
    EXPECT_EQ(Hand(me), tributes == 1 ? 1 : tributes == 2 ? 2 : 0);
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), tributes == 3);
    EXPECT_TRUE(own.IsOnField());
    EXPECT_EQ(board.WasHinted(HINT_CARD, kTributes), tributes > 0);
  }
}

TEST(TurnRewards, OnlyTheTributingPlayersOwnMonstersCount) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kTributes);
  Card token = board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card held = board.Place(me, LOCATION_HAND);
  board.Do(me, Tributing(token)).Resolve();
  board.Do(opponent, Tributing(mine)).Resolve();  // the opponent's Tribute
  board.Do(opponent, Tributing(held)).Resolve();  // from a hand that they did not control
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  // The hint appears from the first counted Tribute on, so its absence proves that none of the
  // three was counted.
  EXPECT_FALSE(board.WasHinted(HINT_CARD, kTributes));
}

TEST(TurnRewards, AMonsterTributedFromTheOwnHandCounts) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kTributes);
  board.Do(me, Tributing(board.Place(me, LOCATION_HAND))).Resolve();
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  // The Tributed monster has left the hand, so the single card there is the reward for one
  // Tribute.
  EXPECT_EQ(Hand(me), 1);
}

TEST(TurnRewards, EachActivationDrawsForTheTurnsDragons) {
  // Two activations draw three cards each, so the Deck must hold at least six.
  Board board({.deck = 10});
  Card spell = board.Place(me, LOCATION_SZONE, kDragons);
  Card again = board.Place(me, LOCATION_SZONE, kDragons);
  Group fielded =
      Group::FromCards({board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN, .race = RACE_DRAGON}),
                        board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON | RACE_ZOMBIE}),
                        board.Place(me, LOCATION_MZONE)});
  board.Do(me, Tributing(fielded)).Resolve();
  Card discarded = board.Place(me, LOCATION_HAND, kDragon);
  board
      .Do(opponent,
          [discarded](const Call&) {
            Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
          })
      .Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDragon);
  board.Do(me, Tributing(theirs)).Resolve();  // my effect: mine to count
  board.Activate(spell).Resolve();
  board.Activate(again).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Hand(me), 2 * 3);  // the token, the discard and theirs, twice
}

// A Tributed monster counts by the Type that it had on the field, changed there or not; a taken one
// counts for the player who Tributed it.
TEST(TurnRewards, ATributedMonsterCountsAsItWasOnTheField) {
  enum { kMadeDragon, kNoLongerDragon, kTakenDragon };
  struct Case {
    int way;
    int mine, theirs;
  };
  for (Case c : {Case{kMadeDragon, 1, 0}, Case{kNoLongerDragon, 0, 0}, Case{kTakenDragon, 0, 1}}) {
    SCOPED_TRACE(c.way);
    Board board({.deck = 10});
    Card spell = board.Place(me, LOCATION_SZONE, kDragons);
    Card answer = board.Place(opponent, LOCATION_SZONE, kDragons);
    Card monster = board.Place(me, LOCATION_MZONE, c.way == kMadeDragon ? Plain{} : kDragon);
    // Type changes are applied before the Tribute, so the printed Type and the one on the field
    // disagree when the monster leaves.
    if (c.way == kMadeDragon) board.Affect(monster, EFFECT_CHANGE_RACE, RACE_DRAGON);
    if (c.way == kNoLongerDragon) board.Affect(monster, EFFECT_CHANGE_RACE, RACE_WARRIOR);
    if (c.way == kTakenDragon) Undergo(monster, Disturbance::kTaken);
    // The controller is read at this point, so in the kTakenDragon case the opponent is the one
    // who Tributes.
    board.Do(monster.GetControler(), Tributing(monster)).Resolve();
    board.Activate(spell).By(opponent).Respond(answer).Resolve();
    int mine = Hand(me), theirs = Hand(opponent);
    board.EndTurn().Resolve();
    EXPECT_EQ(Hand(me) - mine, c.mine);
    // For the taken Dragon the opponent gains two cards, one from the effect and one from the draw
    // of the new turn: 2 - 1 = 1.
    EXPECT_EQ(Hand(opponent) - theirs - 1, c.theirs);  // less the draw of their turn
  }
}

TEST(TurnRewards, TheDragonsOfAnEarlierTurnAreForgotten) {
  Board board;
  board.Do(me, Tributing(board.Place(me, LOCATION_MZONE, kDragon))).Resolve();
  board.EndTurn().Resolve();
  // The second change brings the turn back to me, with the Tribute two turns in the past.
  board.EndTurn().Resolve();
  Card spell = board.Place(me, LOCATION_SZONE, kDragons);
  int hand = Hand(me);
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Hand(me), hand);
  // Unlike the Tribute reward, this one shows its hint even when the count is zero, which proves
  // that the effect ran and drew nothing.
  EXPECT_TRUE(board.WasHinted(HINT_CARD, kDragons));
}

// A Spell: from the hand in my Main Phase, and Set in my Battle Phase.
TEST(TurnRewards, TheDragonCountIsActivatedFromTheHandOrInTheBattlePhase) {
  Board board;
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_HAND, kDragons)));
  Card spell = board.Place(me, LOCATION_SZONE, kDragons);
  board.Do(me, Tributing(board.Place(me, LOCATION_MZONE, kDragon))).Resolve();
  board.ToBattlePhase().Resolve();
  // The copy placed for the first check is still in my hand, so the draw is measured against this
  // count.
  int hand = Hand(me);
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Hand(me), hand + 1);
}

// The activation names its End Phase hint once, as the one mask read in both turns.
TEST(TurnRewards, TheDragonsDrawGivesItsEndPhaseHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kDragons), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMING_END_PHASE, TIMING_END_PHASE);
}

}  // namespace
