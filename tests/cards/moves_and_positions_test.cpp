/*
 * Duel scenarios check monsters whose effects answer a change of position, a card moving between
 * places, a destruction or the opponent's Draw Phase. A test sets up a Board with cards for me and
 * opponent, then starts an action that yields a Play. The calls chained onto that Play script what
 * the players are offered and answer, and Resolve carries the scenario through before the
 * expectations read places, counters, Life Points and the log. Calls through Duel name no Board,
 * so where a test builds a second one, the first is fully checked beforehand. Silence matters as
 * much as an answer, so many setups supply everything an effect would need and then expect
 * nothing.
 */
#include <algorithm>
#include <string>

#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kDestroyer = 13215230, kWaterSender = 14771222, kShuffler = 28725004;
// The token's code is never placed by a test; it only picks the tokens out of the monsters that
// the beast's effect brings to the field.
constexpr Passcode kReturner = 29380133, kBeast = 14957440, kBeastToken = 14957441;
constexpr Passcode kDiscarder = 18654201, kSearchPunisher = 22530212, kBouncer = 27416701;
constexpr Passcode kWindSender = 27632240, kDeckWatcher = 29424328;
// The kind must be the one the beast's own effect places: the tests read it with GetCounter and
// preload it with AddCounter, and another value would count nothing.
constexpr CounterKind kBeastCounter{0x59};
const Plain kWaterMonster = {.attribute = ATTRIBUTE_WATER};
const Plain kWindMonster = {.attribute = ATTRIBUTE_WIND};

// Counts log lines that hold both the word "activates" and the code framed as " of CODE#". The
// frame keeps a code from matching inside a longer number. The count covers the whole duel, not
// one turn, so a rise from 1 to 2 means one further activation since the earlier check.
int Activations(const Board& board, Passcode code) {
  std::string card = " of " + std::to_string(code) + "#";
  return static_cast<int>(std::ranges::count_if(board.Log(), [&](const std::string& line) {
    return line.find("activates") != std::string::npos && line.find(card) != std::string::npos;
  }));
}

// Lets an effect of the opponent change the position, in one of three ways. With optional at 0 the
// change simply resolves and offered is ignored. With a code given, offered decides whether the
// trigger must be offered, and is then accepted with any cards chosen, or must never be offered at
// all. The code itself serves only as a yes or no.
void ChangeTo(Board& board, Card card, Position position, Passcode optional = 0,
              bool offered = false) {
  // The callback captures by value, so it keeps its own card and position whenever the Play comes
  // to run it.
  Play play = board.Do(opponent, [=](const Call&) { Duel::ChangePosition(card, position); });
  if (!optional) {
    play.Resolve();
  } else if (offered) {
    play.Trigger(card).ChooseAny().Resolve();
  } else {
    play.NeverOffering(card).Resolve();
  }
}

TEST(MovesAndPositions, EachPositionTriggerAnswersOnlyItsOwnKindOfChange) {
  struct Change {
    Position from, to;
  };
  const Change changes[] = {{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                            {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE},
                            {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK},
                            {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}};
  // answers[i] belongs to changes[i], so the order of both arrays must stay in step. The water
  // sender's row, for example, is true at 0 and 2: it answers both changes between face-up
  // positions, but not being turned face-down or being flipped up.
  struct Row {
    Passcode code;
    bool answers[4];
  };
  // A card turned face-down cannot activate its effects at all.
  for (Row row : {Row{kDestroyer, {true, false, false, false}},
                  {kWaterSender, {true, false, true, false}},
                  {kShuffler, {true, false, false, false}},
                  {kReturner, {true, false, false, false}}}) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << row.code << " change " << i);
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, row.code, {.position = changes[i].from});
      // These three cards give each effect something to work on: an opposing monster to destroy, a
      // WATER monster to send, a hand card to return. A missing activation then comes from the
      // kind of change and not from a lack of targets.
      board.Place(opponent, LOCATION_MZONE);
      board.Place(me, LOCATION_DECK, kWaterMonster);
      board.Place(me, LOCATION_HAND);
      // Only the returner passes its code, because its trigger may be declined; the others
      // activate without being asked.
      ChangeTo(board, card, changes[i].to, row.code == kReturner ? row.code : 0, row.answers[i]);
      EXPECT_EQ(Activations(board, row.code), row.answers[i] ? 1 : 0);
      // P1 is me, the shuffler's player. Both names are checked so that shuffling the wrong Deck,
      // or both, fails.
      if (row.code == kShuffler && row.answers[i]) {
        EXPECT_NE(std::ranges::find(board.Log(), "P1 shuffles the Deck"), board.Log().end());
        EXPECT_EQ(std::ranges::find(board.Log(), "P2 shuffles the Deck"), board.Log().end());
      }
    }
  }
}

TEST(MovesAndPositions, TheDestroyerTakesAnyOpposingMonsterOrNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kDestroyer);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card set = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(opponent, LOCATION_MZONE);
  // The offer must hold exactly the opponent's two monsters, face-down or not, and leave out the
  // player's own.
  board.Reposition(card).Offering({set, other}).Choose(set).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField() && other.IsOnField());

  // With no opposing monster the trigger still activates and resolves without effect, which is why
  // one activation is expected here and not zero.
  Board empty;
  Card alone = empty.Place(me, LOCATION_MZONE, kDestroyer);
  empty.Reposition(alone).Resolve();
  EXPECT_EQ(Activations(empty, kDestroyer), 1);
}

TEST(MovesAndPositions, TheWaterSenderSendsAWaterMonsterOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kWaterSender);
  Card water = board.Place(me, LOCATION_DECK, kWaterMonster);
  // A Spell and a FIRE monster are the near misses. Only one card qualifies, so no choice is
  // scripted.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  board.Reposition(card).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_GRAVE));
  // The second WATER monster arrives only after the first was sent. The change back to attack is a
  // kind the sender answers, and a target now exists, so the card staying in the Deck shows the
  // limit of one use a turn.
  Card again = board.Place(me, LOCATION_DECK, kWaterMonster);
  ChangeTo(board, card, POS_FACEUP_ATTACK);
  EXPECT_TRUE(again.IsLocation(LOCATION_DECK));
  // A new turn renews the use, even though it is the opponent's turn.
  board.EndTurn().Resolve();
  ChangeTo(board, card, POS_FACEUP_DEFENSE);
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
}

TEST(MovesAndPositions, TheReturnerPutsChosenHandCardsAtTheBottomOfTheDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kReturner);
  Card first = board.Place(me, LOCATION_HAND);
  Card second = board.Place(me, LOCATION_HAND);
  Card kept = board.Place(me, LOCATION_HAND);
  board.Reposition(card).Trigger(card).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  // Sequence counts from the bottom of the Deck, starting at 0. The two returned cards take 0 and
  // 1 in either order, so the larger is 1.
  EXPECT_LT(std::max(first.GetSequence(), second.GetSequence()), 2);

  Board declined;
  Card other = declined.Place(me, LOCATION_MZONE, kReturner);
  Card hand = declined.Place(me, LOCATION_HAND);
  declined.Reposition(other).Decline(other).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_HAND));
  // With an empty hand the returner is not even offered, unlike the destroyer, which activates
  // with nothing to destroy.
  Board empty;
  Card alone = empty.Place(me, LOCATION_MZONE, kReturner);
  empty.Reposition(alone).NeverOffering(alone).Resolve();
}

TEST(MovesAndPositions, TheBeastGrowsACounterAndTokensForEachOpposingMonsterSent) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(me, theirs).Resolve();
  EXPECT_EQ(beast.GetCounter(kBeastCounter), 1);
  // The token's level is one more than the beast's counters, and its ATK and DEF are 500 for each
  // level: 1 counter gives level 2 and 1000.
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kBeastToken); }));
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_EQ(tokens.GetFirst().GetLevel(), 2);
  EXPECT_EQ(tokens.GetFirst().GetAttack(), 1000);
  EXPECT_EQ(tokens.GetFirst().GetDefense(), 1000);
  // A second opposing monster destroyed in the same turn adds no counter.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(beast.GetCounter(kBeastCounter), 1);
}

TEST(MovesAndPositions, TheBeastLetsThePlayerDeclareHowManyTokensUpToItsFreeZones) {
  // others is how many monsters stand beside the beast, and tokens is both the number declared and
  // the number expected. The two preloaded counters and the one gained make 3, which would allow
  // three tokens, but five zones less the beast and two others leave 2. With three others, 1 is
  // left.
  struct Case {
    int others;
    bool one_at_a_time;
    int tokens;
  };
  for (Case each : {Case{2, false, 2}, {2, true, 1}, {3, false, 1}}) {
    SCOPED_TRACE(testing::Message() << each.others << " " << each.one_at_a_time);
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    beast.AddCounter(kBeastCounter, 2);
    board.Fill(me, LOCATION_MZONE, each.others);
    // This effect limits its player to one Special Summon at a time, so the count falls to 1
    // although two zones are free.
    if (each.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Play play = board.SendToGrave(opponent, theirs);
    // The player is asked for a number only when more than one token can come; otherwise no
    // announcement is scripted.
    if (each.tokens > 1) {
      play.By(me).Announce(each.tokens).Resolve();
    } else {
      play.Resolve();
    }
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kBeastToken); }));
    ASSERT_EQ(tokens.size(), each.tokens);
    // Three counters give level 4, and 4 times 500 is 2000; every token of the group gets the same
    // values.
    for (Card token : tokens) {
      EXPECT_EQ(token.GetLevel(), 4);
      EXPECT_EQ(token.GetAttack(), 2000);
      EXPECT_EQ(token.GetDefense(), 2000);
    }
  }
}

TEST(MovesAndPositions, TheBeastsTokenIsAnEarthBeastThatALockCanStop) {
  // A lock stops the cards for which its callback returns true. The first two match an EARTH or a
  // Beast monster and so stop the token, while the last two spare exactly such a monster. The last
  // also shows that the token is still level 1 when the summon is checked, before its level is
  // raised. The first entry spells out the pair type because each lambda has a type of its own and
  // must convert to Callback.
  for (auto [lock, comes] :
       {std::pair<Callback, bool>([](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_EARTH); },
                                  false),
        {[](Effect, Card c) { return c.IsRace(RACE_BEAST); }, false},
        {[](Effect, Card c) { return !c.IsAttribute(ATTRIBUTE_EARTH); }, true},
        {[](Effect, Card c) { return !c.IsRace(RACE_BEAST) || !c.IsLevel(1); }, true}}) {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Resolve();
    // The counter is placed whether or not the token can follow.
    EXPECT_EQ(beast.GetCounter(kBeastCounter), 1);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), comes ? 2 : 1);
  }
}

TEST(MovesAndPositions, TheBeastIgnoresYourOwnMonstersAndKeepsItsCounterWithoutRoom) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  // The player's own destroyed monster gives no counter and does not use up the effect, since the
  // tributed one below still earns a counter in the same turn.
  board.Destroy(me, board.Place(me, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(beast.GetCounter(kBeastCounter), 0);
  // Four more monsters fill the five zones, so the count stays at 5 after the counter is gained.
  board.Fill(me, LOCATION_MZONE, 4);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Tribute(opponent, theirs).Resolve();
  EXPECT_EQ(beast.GetCounter(kBeastCounter), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
}

// Its trigger asks who controls the monster now, once it is in the Graveyard: its owner, whoever
// controlled it as it left the Monster Zone.
TEST(MovesAndPositions, TheBeastAnswersAMonsterByWhoControlsItInTheGraveyard) {
  for (auto [owner, counters] : {std::pair(me, 0), {opponent, 1}}) {
    SCOPED_TRACE(owner == me ? "mine, taken by the opponent" : "theirs, taken by me");
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    Card taken = board.Place(owner, LOCATION_MZONE);
    Duel::GetControl(taken, owner.Opponent());
    board.SendToGrave(me, taken).Resolve();
    EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(beast.GetCounter(kBeastCounter), counters);
  }
}

TEST(MovesAndPositions, TheBeastCannotBeAttackedWhileItsPlayerHasAMonsterThatIsNotAFaceupTuner) {
  // A companion that is no Tuner shields the beast; a face-up Tuner does not.
  for (auto [plain, shielded] : {std::pair(Plain{}, true), {Plain{.type = TYPE_TUNER}, false}}) {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    board.Place(me, LOCATION_MZONE, plain);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    // The turn passes first, so that the opponent's monster is the one able to attack.
    board.EndTurn().Resolve();
    board.ToBattlePhase().Resolve();
    EXPECT_EQ(attacker.GetAttackableTarget().monsters.IsContains(beast), !shielded);
  }
}

TEST(MovesAndPositions, TheDiscarderMakesEachPlayerWhoseMonsterCameBackDiscard) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDiscarder);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card my_hand = board.Place(me, LOCATION_HAND);
  Card their_hand = board.Place(opponent, LOCATION_HAND);
  // One effect returns both monsters, so both players discard, me first. Each picks the card held
  // before, which leaves the returned monster in the hand.
  board.Do(opponent, [=](const Call&) { Duel::SendtoHand(mine + theirs, REASON_EFFECT); })
      .By(me)
      .Choose(my_hand)
      .By(opponent)
      .Choose(their_hand)
      .Resolve();
  EXPECT_TRUE(my_hand.IsLocation(LOCATION_GRAVE) && their_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));

  Board one;
  one.Place(me, LOCATION_MZONE, kDiscarder);
  Card bounced = one.Place(opponent, LOCATION_MZONE);
  Card kept = one.Place(me, LOCATION_HAND);
  Card searched = one.Place(opponent, LOCATION_DECK);
  // A card added from the Deck makes nobody discard: the opponent's hand keeps its 1 card. That
  // card is then the one discarded once a monster really returns from the field.
  one.SendToHand(me, searched).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  one.SendToHand(me, bounced).By(opponent).Choose(searched).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

// The discarder's link holds the card and the player fixed at the event: a card banished and
// returned is new and does nothing, while one taken or turned face-down and up again still makes
// the player whose monster came back discard.
TEST(MovesAndPositions, TheDiscarderWhileItWaits) {
  for (auto [meanwhile, discards] :
       {std::pair{kBanishedAndReturned, false}, {kTaken, true}, {kTurnedFaceDownAndUp, true}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kDiscarder);
    Card bounced = board.Place(opponent, LOCATION_MZONE);
    Card kept = board.Place(opponent, LOCATION_HAND);
    Play play =
        board.SendToHand(me, bounced).Forced(card).Meanwhile([&] { meanwhile.befalls(card); });
    // A discard is scripted only where one is due.
    if (discards) (void)play.By(opponent).Choose(kept);
    play.Resolve();
    EXPECT_EQ(kept.IsLocation(LOCATION_GRAVE), discards);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  }
}

TEST(MovesAndPositions, TheSearchPunisherAnswersOneOpposingSearchWhileItStays) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSearchPunisher);
  Card mine = board.Place(me, LOCATION_DECK);
  // A search by the punisher's own player is never offered as a trigger.
  board.SendToHand(me, mine).NeverOffering(card).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Activations(board, kSearchPunisher), 0);
  Card first = board.Place(opponent, LOCATION_DECK);
  // Declining does not spend the effect: the next search in the same turn is offered again.
  board.SendToHand(opponent, first).Decline(card).Resolve();
  Card second = board.Place(opponent, LOCATION_DECK);
  board.SendToHand(opponent, second)
      .Trigger(card)
      .Inspect([second] {
        ExpectDeclared(0, CATEGORY_TOGRAVE, Group(second), PLAYER_0);
        std::optional<OperationInfo> info = Duel::GetOperationInfo(0, CATEGORY_DAMAGE);
        // The assertion leaves only this callback, which is enough to keep the next line from
        // reading an empty optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->player, info->param), std::tuple(opponent, std::int64_t{800}));
      })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  // Two turn ends lead back to the opponent's turn. The accepted use is not renewed there, so a
  // third search brings no offer.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(opponent, LOCATION_DECK);
  board.SendToHand(opponent, third).NeverOffering(card).Resolve();
}

TEST(MovesAndPositions, TheSearchPunisherDealsNoDamageWhenNothingReachesTheGraveyard) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kSearchPunisher);
  Card searched = board.Place(opponent, LOCATION_DECK);
  // The searched card goes back to the Deck while the link waits, so nothing is sent and the
  // opponent stays at 8000.
  board.SendToHand(opponent, searched)
      .Trigger(card)
      .Meanwhile([&] { Duel::SendtoDeck(searched, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// The searched cards are the event's only while they stay in the hand: one discarded by the cost of
// its own trigger before the answer, or banished and returned to the hand while the link waits, is
// a new card, neither sent nor reckoned for the damage; its fellow of the same search still is.
TEST(MovesAndPositions, TheSearchPunisherSendsOnlySearchedCardsThatStayed) {
  enum Way { kMovedFirst, kReturnedWhileItWaits };
  for (Way way : {kMovedFirst, kReturnedWhileItWaits}) {
    SCOPED_TRACE(way == kMovedFirst ? "discarded before the answer" : "returned while it waits");
    for (bool fellow_too : {false, true}) {
      Board board({.turn_player = opponent});
      Card card = board.Place(me, LOCATION_MZONE, kSearchPunisher);
      Card moved = board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT});
      Group searched(moved);
      Card fellow;
      // The fellow joins the same group, so that both cards reach the hand in a single event.
      if (fellow_too) searched.AddCard(fellow = board.Place(opponent, LOCATION_DECK));
      // The trigger must be on the card before the search happens, or it would miss its own
      // arrival in the hand.
      if (way == kMovedFirst) board.MovesItselfOn(moved, EVENT_TO_HAND, Cost::SelfDiscard);
      Play play = board.SendToHand(opponent, searched);
      if (way == kMovedFirst) {
        play.Trigger(moved).By(me).Trigger(card).Resolve();
        // The reason tells the two ways into the Graveyard apart: the card's own cost put it
        // there, not the punisher.
        EXPECT_TRUE(moved.IsLocation(LOCATION_GRAVE) && moved.IsReason(REASON_COST));
      } else {
        play.By(me)
            .Trigger(card)
            .Meanwhile([&] {
              Duel::Remove(moved, POS_FACEUP, REASON_EFFECT);
              Duel::SendtoHand(moved, REASON_EFFECT);
            })
            .Resolve();
        EXPECT_TRUE(moved.IsLocation(LOCATION_HAND));
      }
      // Only the fellow counts, so 8000 less 800 is 7200; without it the link still resolves but
      // deals nothing.
      EXPECT_EQ(Duel::GetLP(opponent), fellow_too ? 7200 : 8000);
      if (fellow_too) {
        EXPECT_TRUE(fellow.IsLocation(LOCATION_GRAVE));
      }
    }
  }
}

TEST(MovesAndPositions, TheBouncerGoesBackToTheHandWhenAnyCardIsDestroyed) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  // The bouncer attacks into 3000 ATK and is still on the field. Neither monster was destroyed, so
  // its trigger had nothing to answer either.
  board.Attack(bouncer, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  EXPECT_TRUE(bouncer.IsOnField());
  // The destroyed card may be the opponent's and need not be a monster: a Trap is enough.
  board.Destroy(opponent, board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP})).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_HAND));

  Board battle;
  Card other = battle.Place(me, LOCATION_MZONE, kBouncer);
  // Destruction by battle between two other monsters counts as well.
  battle
      .Attack(battle.Place(me, LOCATION_MZONE, {.attack = 2000}),
              battle.Place(opponent, LOCATION_MZONE))
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  Card again = battle.Place(me, LOCATION_MZONE, kBouncer);
  Card sent = battle.Place(opponent, LOCATION_MZONE);
  // Being sent to the Graveyard without being destroyed does not count.
  battle.SendToGrave(me, sent).Resolve();
  EXPECT_TRUE(again.IsOnField());
  // Here the trigger does start, but the bouncer is turned face-down while its link waits and so
  // stays on the field.
  battle.Destroy(me, battle.Place(opponent, LOCATION_MZONE))
      .Meanwhile([&] { Duel::ChangePosition(again, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(again.IsOnField());
}

TEST(MovesAndPositions, TheWindSenderAnswersAReturnToTheHandOrMainDeckOnceATurn) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWindSender);
  Card wind = board.Place(me, LOCATION_DECK, kWindMonster);
  Card near_miss = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  // A Fusion Monster returned to the Deck lands in the Extra Deck, which the wind sender does not
  // answer. The turn's use is therefore still free for the return to the hand below.
  board.Do(me, [=](const Call&) { Duel::SendtoDeck(fusion, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Activations(board, kWindSender), 0);
  // A second WIND monster makes the choice a real one, and the exact offer shows that the WATER
  // monster is left out.
  Card other_wind = board.Place(me, LOCATION_DECK, kWindMonster);
  Card to_hand = board.Place(opponent, LOCATION_MZONE);
  board.SendToHand(opponent, to_hand).By(me).Offering({wind, other_wind}).Choose(wind).Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other_wind.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(near_miss.IsLocation(LOCATION_DECK));
  // A return to the main Deck would qualify, but the use for this turn is spent, so the count
  // stays at 1. The same kind of return in the next turn raises it to 2.
  Card to_deck = board.Place(me, LOCATION_MZONE);
  board.Do(me, [=](const Call&) { Duel::SendtoDeck(to_deck, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Activations(board, kWindSender), 1);
  board.EndTurn().Resolve();
  Card later = board.Place(me, LOCATION_MZONE);
  board.Do(opponent, [=](const Call&) { Duel::SendtoDeck(later, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Activations(board, kWindSender), 2);
}

TEST(MovesAndPositions, TheWindSenderTurnedFaceDownSendsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kWindSender);
  Card wind = board.Place(me, LOCATION_DECK, kWindMonster);
  Card bounced = board.Place(opponent, LOCATION_MZONE);
  // The trigger has already started when the sender is turned face-down, so the WIND monster
  // staying in the Deck shows that the link checks its card again on resolving.
  board.SendToHand(me, bounced)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_DECK));
}

TEST(MovesAndPositions, TheDeckWatcherLooksAtTheOpponentsTopCardInTheirDrawPhase) {
  for (int option : {0, 1}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kDeckWatcher);
    Card top = board.Place(opponent, LOCATION_DECK);
    // Sequence 0 is the bottom, so this card lies under the one meant to be on top.
    board.Place(opponent, LOCATION_DECK, {}, {.sequence = 0});
    // The watcher's player picks the option although it is the opponent's turn. The card is shown
    // to that player either way, but ends in the opponent's hand only after option 0.
    board.EndTurn().By(me).Option(option).Resolve();
    EXPECT_TRUE(board.WasShown(top, me));
    EXPECT_EQ(top.IsLocation(LOCATION_HAND), option == 0);
    // The next turn is the watcher's own player's, and its Draw Phase adds no activation.
    board.EndTurn().Resolve();
    EXPECT_EQ(Activations(board, kDeckWatcher), 1);
  }
}

TEST(MovesAndPositions, TheDeckWatcherDoesNothingBesideAnEmptyDeck) {
  // A deck size of 0 leaves no top card to look at, so the effect does not activate.
  Board board({.deck = 0});
  board.Place(me, LOCATION_MZONE, kDeckWatcher);
  board.EndTurn().Resolve();
  EXPECT_EQ(Activations(board, kDeckWatcher), 0);
}

TEST(MovesAndPositions, TheDeckWatcherIsTributeSummonedWithDarkMonstersOnly) {
  for (auto [attribute, allowed] : {std::pair(ATTRIBUTE_DARK, true), {ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card watcher = board.Place(me, LOCATION_HAND, kDeckWatcher);
    board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    EXPECT_EQ(board.CanSummon(watcher), allowed);
  }
  Board board;
  Card watcher = board.Place(me, LOCATION_HAND, kDeckWatcher);
  // An effect that tries to summon the watcher leaves it in the hand.
  board.SummonByEffect(watcher).Resolve();
  EXPECT_TRUE(watcher.IsLocation(LOCATION_HAND));
  Card fielded = board.Place(me, LOCATION_MZONE, kDeckWatcher);
  // On the field it cannot be tributed by an effect, while other tributes stay possible; the pair
  // of checks keeps the two rules apart.
  EXPECT_FALSE(fielded.IsReleasableByEffect());
  EXPECT_TRUE(fielded.IsReleasable());
}

}  // namespace
