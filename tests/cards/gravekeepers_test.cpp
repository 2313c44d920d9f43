#include "board.h"

namespace {

constexpr Passcode kTax = 16762927, kSeeker = 17393207, kReviver = 21663205, kRecycler = 22134079,
                   kCaller = 24317029, kSwitcher = 25262697, kLeader = 25524823, kGuard = 26084285,
                   kPriest = 30213599, kTrap = 30450531;

const Plain kKeeper = {.setcodes = {SET_GRAVEKEEPERS}};
const Plain kValley = {.code = CARD_NECROVALLEY, .type = TYPE_SPELL | TYPE_FIELD};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// Each copy in force makes the opponent pay one card of their Deck, and an attack that cannot pay
// every copy cannot be declared. The player's own attacks cost nothing.
TEST(Gravekeepers, TheTaxTakesACardForEachCopy) {
  struct Case {
    int copies, deck;
    bool attacks;
  };
  for (auto [copies, deck, attacks] : {Case{1, 5, true}, {2, 5, true}, {2, 1, false}}) {
    SCOPED_TRACE(testing::Message() << copies << " copies, " << deck << " cards");
    Board board({.turn_player = opponent, .deck = deck});
    for (int i = 0; i < copies; ++i) board.Place(me, LOCATION_SZONE, kTax, kFaceup);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanAttack(attacker), attacks);
    if (!attacks) continue;
    board.Attack(attacker).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), deck - copies);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), copies);
  }
  Board board;
  board.Place(me, LOCATION_SZONE, kTax, kFaceup);
  board.Attack(board.Place(me, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 0);
}

TEST(Gravekeepers, TheSeekerTakesTheFieldSpellUnasked) {
  Board board;
  Card seeker = board.Place(me, LOCATION_HAND, kSeeker);
  EXPECT_FALSE(board.CanActivate(seeker));
  board.Fill(me, LOCATION_DECK, 2, kValley);
  board.Activate(seeker).Resolve();
  EXPECT_TRUE(seeker.IsLocation(LOCATION_GRAVE));
  Group hand = Duel::GetFieldGroup(me, LOCATION_HAND);
  ASSERT_EQ(hand.size(), 1);
  EXPECT_TRUE(hand.GetFirst().IsCode(CARD_NECROVALLEY));
  EXPECT_TRUE(board.WasShown(hand.GetFirst(), opponent));
}

// The three cards that bear the immunity are untouched by the seal; another Gravekeepers is not.
TEST(Gravekeepers, OnlyThreeCardsEscapeTheSeal) {
  for (auto [code, escapes] :
       {std::pair(kReviver, true), {kRecycler, true}, {kTrap, true}, {kCaller, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, code);
    FieldEffect(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EFFECT_NECRO_VALLEY)
        .SetTargetRange(LOCATION_GRAVE, LOCATION_GRAVE)
        .Register();
    EXPECT_EQ(!card.IsHasEffect(EFFECT_NECRO_VALLEY), escapes) << code;
  }
}

// Any of the three summons starts the revival, of a Level 4 Gravekeepers monster only, face-down
// if the player wants; a second copy finds the count spent.
TEST(Gravekeepers, TheReviverBringsBackALevelFourOncePerTurn) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card wanted = board.Place(me, LOCATION_GRAVE, kKeeper);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_GRAVEKEEPERS}, .level = 3});
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Summon(reviver)
      .Trigger(reviver)
      .Offering({wanted})
      .Choose({wanted})
      .InPosition(POS_FACEDOWN_DEFENSE)
      .Resolve();
  EXPECT_EQ(wanted.GetPosition(), POS_FACEDOWN_DEFENSE);

  Card second = board.Place(me, LOCATION_MZONE, kReviver, kSet);
  board.Place(me, LOCATION_GRAVE, kKeeper);
  board.Reposition(second).NeverOffering(second).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(me, LOCATION_HAND, kReviver);
  board.SummonByEffect(third).Trigger(third).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
}

TEST(Gravekeepers, TheFlipSendsAnOpposingCardToTheBottomOfTheDeck) {
  Board board;
  Card recycler = board.Place(me, LOCATION_MZONE, kRecycler, kSet);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Reposition(recycler).Trigger(recycler, 0).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_EQ(theirs.GetSequence(), 0);
}

// Only a card that was flipped face-up and has not been turned face-down since recovers a
// Necrovalley card when it goes to the Graveyard.
TEST(Gravekeepers, TheRecyclerRecoversOnlyAfterAFlip) {
  enum History { kNeverFlipped, kFlipped, kFlippedAndSetAgain };
  for (History history : {kNeverFlipped, kFlipped, kFlippedAndSetAgain}) {
    SCOPED_TRACE(history);
    Board board;
    Card recycler = board.Place(me, LOCATION_MZONE, kRecycler, kSet);
    Card field_card =
        board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_NECROVALLEY}});
    if (history != kNeverFlipped) board.Reposition(recycler).Resolve();
    if (history == kFlippedAndSetAgain) {
      board.ChangePosition(me, recycler, POS_FACEDOWN_DEFENSE).Resolve();
    }
    if (history == kFlipped) {
      board.Destroy(opponent, recycler).Trigger(recycler, 1).Choose({field_card}).Resolve();
      EXPECT_TRUE(field_card.IsLocation(LOCATION_HAND));
    } else {
      board.Destroy(opponent, recycler).NeverOffering(recycler).Resolve();
      EXPECT_TRUE(field_card.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Flipped, then destroyed amid an effect that goes on to a new moment, it still recovers.
TEST(Gravekeepers, TheRecyclerRecoversAfterADestructionAmidAnEffect) {
  Board board;
  Card recycler = board.Place(me, LOCATION_MZONE, kRecycler, kSet);
  Card field_card =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_NECROVALLEY}});
  Card after = board.Place(opponent, LOCATION_MZONE);
  board.Reposition(recycler).Resolve();
  board.DestroyAmidEffect(opponent, recycler, after)
      .Trigger(recycler, 1)
      .Choose({field_card})
      .Resolve();
  EXPECT_TRUE(field_card.IsLocation(LOCATION_HAND));
}

TEST(Gravekeepers, TheCallerSummonsALowGravekeepersFromTheDeck) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller, kSet);
  Card low = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GRAVEKEEPERS}, .attack = 1500});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GRAVEKEEPERS}, .attack = 1600});
  board.Place(me, LOCATION_DECK, {.attack = 1000});
  board.Reposition(caller).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsFaceup());
}

TEST(Gravekeepers, TheSwitcherWorksOnlyUnderTheFieldSpell) {
  for (bool valley : {true, false}) {
    Board board;
    if (valley) board.Place(me, LOCATION_FZONE, kValley);
    Card switcher = board.Place(me, LOCATION_MZONE, kSwitcher);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (valley) {
      board.Attack(switcher, theirs).Trigger(switcher).Choose({theirs}).Resolve();
      EXPECT_TRUE(theirs.IsDefensePos() && theirs.IsFaceup());
    } else {
      board.Attack(switcher, theirs).NeverOffering(switcher).Resolve();
      EXPECT_FALSE(theirs.IsOnField());
    }
  }
}

class LeaderBoard {
 public:
  explicit LeaderBoard(Board& board)
      : board_(board),
        leader(board.Place(me, LOCATION_HAND, kLeader)),
        facedown(board.Place(opponent, LOCATION_MZONE, Plain{}, kSet)),
        faceup(board.Place(opponent, LOCATION_MZONE, {.attack = 2500, .defense = 2500})) {}

 private:
  Board& board_;

 public:
  Card leader, facedown, faceup;
};

// Two of three Tributes are Gravekeepers, so two different options may be applied; the ATK gain is
// 100 for each Level of the three.
TEST(Gravekeepers, TheLeaderAppliesAnOptionForEachGravekeepersTribute) {
  Board board;
  LeaderBoard at(board);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, kKeeper);
  tributes.AddCard(board.Place(me, LOCATION_MZONE));
  board.Summon(at.leader)
      .Option(aux::Stringid(kLeader, 0))
      .Choose(tributes)
      .Trigger(at.leader)
      .Option(aux::Stringid(kLeader, 2))
      .Yes()
      .Option(aux::Stringid(kLeader, 3))
      .Resolve();
  EXPECT_EQ(at.leader.GetAttack(), 2800 + 1200);
  EXPECT_TRUE(at.facedown.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(at.faceup.GetAttack(), 2500);
}

// A Tribute Summon that Tributes nothing runs no material check: the Gravekeepers Tributed for an
// earlier summon of the card do not count for it.
TEST(Gravekeepers, TheLeaderForgetsTheTributesOfAnEarlierSummon) {
  Board board;
  LeaderBoard at(board);
  Group tributes = board.Fill(me, LOCATION_MZONE, 3, kKeeper);
  board.Summon(at.leader)
      .Option(aux::Stringid(kLeader, 0))
      .Choose(tributes)
      .Decline(at.leader)
      .Resolve();
  board.SendToHand(me, at.leader).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  SingleEffect(at.leader, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(at.leader).NeverOffering(at.leader).Resolve();
  EXPECT_TRUE(at.leader.IsLocation(LOCATION_MZONE) && at.leader.IsTributeSummoned());
}

// Only the options that can be applied are offered: with no face-up monster on the opponent's side,
// none weakens it, and the last one left is taken without a question.
TEST(Gravekeepers, TheLeaderOffersOnlyWhatApplies) {
  Board board;
  Card leader = board.Place(me, LOCATION_HAND, kLeader);
  Card facedown = board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
  Group tributes = board.Fill(me, LOCATION_MZONE, 3, kKeeper);
  board.Summon(leader)
      .Option(aux::Stringid(kLeader, 0))
      .Choose(tributes)
      .Trigger(leader)
      .Option(aux::Stringid(kLeader, 3))
      .Yes()
      .Option(aux::Stringid(kLeader, 2))
      .Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(leader.GetAttack(), 2800 + 1200);
}

// The ATK gain needs the Leader face-up as the trigger resolves.
TEST(Gravekeepers, TheLeaderGainsNothingOnceTurnedFaceDown) {
  Board board;
  LeaderBoard at(board);
  Group tributes = board.Fill(me, LOCATION_MZONE, 3, kKeeper);
  board.Summon(at.leader)
      .Option(aux::Stringid(kLeader, 0))
      .Choose(tributes)
      .Trigger(at.leader)
      .Option(aux::Stringid(kLeader, 2))
      .No()
      .Meanwhile([&] { Duel::ChangePosition(at.leader, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.Do(me, [&](const Call&) { Duel::ChangePosition(at.leader, POS_FACEUP_ATTACK); }).Resolve();
  EXPECT_EQ(at.leader.GetAttack(), 2800);
}

// Three Gravekeepers Tributes allow all three options; the last is applied without a question, as
// no other is left.
TEST(Gravekeepers, TheLeaderCanApplyAllThree) {
  Board board;
  LeaderBoard at(board);
  Group tributes = board.Fill(me, LOCATION_MZONE, 3, kKeeper);
  board.Summon(at.leader)
      .Option(aux::Stringid(kLeader, 0))
      .Choose(tributes)
      .Trigger(at.leader)
      .Option(aux::Stringid(kLeader, 4))
      .Yes()
      .Option(aux::Stringid(kLeader, 3))
      .Yes()
      .Option(aux::Stringid(kLeader, 2))
      .Resolve();
  EXPECT_EQ(at.leader.GetAttack(), 2800 + 1200);
  EXPECT_TRUE(at.facedown.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(at.faceup.GetAttack(), 500);
  EXPECT_EQ(at.faceup.GetDefense(), 500);
}

// One Gravekeepers Tribute suffices for a Level 7 or higher Leader, and allows one option; with no
// Gravekeepers among the Tributes the trigger is not offered.
TEST(Gravekeepers, TheLeaderNeedsOneGravekeepersAtLevelSevenOrMore) {
  {
    Board board;
    LeaderBoard at(board);
    Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
    board.Summon(at.leader)
        .Choose({keeper})
        .Trigger(at.leader)
        .Option(aux::Stringid(kLeader, 4))
        .Resolve();
    EXPECT_TRUE(at.leader.IsTributeSummoned());
    EXPECT_EQ(at.faceup.GetAttack(), 500);
    EXPECT_TRUE(at.facedown.IsOnField());
  }
  // At Level 6 the usual way needs one Tribute too, and this way is not offered beside it.
  for (int lowered : {1, 2}) {
    SCOPED_TRACE(8 - lowered);
    Board board;
    Card leader = board.Place(me, LOCATION_HAND, kLeader);
    board.Affect(leader, EFFECT_UPDATE_LEVEL, -lowered);
    Group keepers = board.Fill(me, LOCATION_MZONE, 2, kKeeper);
    Play summon = board.Summon(leader);
    Play& asked = lowered == 1 ? summon.Option(aux::Stringid(kLeader, 1)) : summon;
    asked.Choose({keepers.GetFirst()}).Decline(leader).Resolve();
    EXPECT_TRUE(leader.IsTributeSummoned());
    EXPECT_TRUE(keepers[1].IsOnField());
  }
  {
    Board board;
    LeaderBoard at(board);
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    board.Summon(at.leader).Choose(tributes).NeverOffering(at.leader).Resolve();
    EXPECT_TRUE(at.leader.IsTributeSummoned());
    EXPECT_EQ(at.faceup.GetAttack(), 2500);
  }
}

Action DiscardFor(Player player) {
  return {.category = CATEGORY_HANDES, .target = Callback([player](const Call& call) {
                                         if (!call.IsProbe()) {
                                           Duel::SetOperationInfo(CATEGORY_HANDES,
                                                                  {.count = 1, .player = player});
                                         }
                                         return true;
                                       })};
}

// The guard answers a discard that the opponent declares for their own hand or for both players,
// but not one for the guard's player alone, nor a discard of its own player's making.
TEST(Gravekeepers, TheGuardNegatesTheOpponentsDiscards) {
  for (auto [declared, answered] : {std::pair(opponent, true), {PLAYER_ALL, true}, {me, false}}) {
    SCOPED_TRACE(testing::PrintToString(declared));
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_HAND, kGuard);
    Card source = board.PlaceQuick(opponent, TYPE_MONSTER, DiscardFor(declared));
    if (answered) {
      board.Activate(source).Respond(guard).Resolve();
      EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(source.IsLocation(LOCATION_GRAVE) && source.IsReason(REASON_DESTROY));
    } else {
      board.Activate(source).NeverOffering(guard).Resolve();
      EXPECT_TRUE(source.IsOnField());
    }
  }
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, DiscardFor(me));
  board.Activate(mine).NeverOffering(guard).Resolve();
}

// The cost is another face-up Gravekeepers monster; the card cannot Tribute itself.
TEST(Gravekeepers, ThePriestTributesAnotherFaceupGravekeepers) {
  struct Case {
    const char* what;
    Plain other;
    Lying lying;
    bool offered;
  };
  for (const Case& test : {Case{"face-up", kKeeper, {}, true},
                           {"face-down", kKeeper, kSet, false},
                           {"of another kind", Plain{}, {}, false}}) {
    SCOPED_TRACE(test.what);
    Board board;
    Card priest = board.Place(me, LOCATION_MZONE, kPriest);
    Card other = board.Place(me, LOCATION_MZONE, test.other, test.lying);
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    EXPECT_EQ(board.CanActivate(priest), test.offered);
    if (!test.offered) continue;
    board.Activate(priest).Choose({theirs}).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(priest.IsOnField());
  }
  Board board;
  Card priest = board.Place(me, LOCATION_MZONE, kPriest);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(priest));
}

TEST(Gravekeepers, TheTrapRevivesAGravekeepers) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card keeper = board.Place(me, LOCATION_GRAVE, kLeader);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(trap).Offering({keeper}).Choose({keeper}).Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE) && keeper.IsFaceup());
}

}  // namespace
