/*
 * Plays out the effects of three cards, the diver, the scout and the caller, on small boards. A
 * test builds a Board, places cards, then scripts a play: Activate starts it, Choose and Option
 * answer the prompts, Meanwhile and Inspect run code while the chain waits, and Resolve finishes
 * it. Checks then read the cards and the Duel queries, which take no board. Refusals are asked
 * through CanActivate, usually with cost and target both at hand, so that one condition alone
 * explains the answer.
 */
#include "board.h"

namespace {

constexpr Passcode kDiver = 17080584, kScout = 21565445, kCaller = 28754338, kSerpent = 47826112;

const Plain kMermail = {.setcodes = {SET_MERMAIL}, .attribute = ATTRIBUTE_WATER};
const Plain kSevenFish = {.attribute = ATTRIBUTE_WATER, .race = RACE_FISH, .level = 7};
const Plain kFireFusion = {.type = TYPE_FUSION, .attribute = ATTRIBUTE_FIRE, .level = 6};

// ---- The diver

TEST(Atlantean, TheDiverFindsOnlyALevelSevenSeaMonster) {
  // The rows differ from the offered ones in one respect at a time: a Fish of Level 6 fails on its
  // Level, a Level 7 Warrior on its race.
  for (auto [plain, offered] : {std::pair(kSevenFish, true),
                                {Plain{.race = RACE_SEASERPENT, .level = 7}, true},
                                {Plain{.race = RACE_AQUA, .level = 7}, true},
                                {Plain{.race = RACE_FISH, .level = 6}, false},
                                {Plain{.race = RACE_WARRIOR, .level = 7}, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kDiver);
    // The tribute must be there in the refused rows too; otherwise a missing cost would explain
    // the refusal and the Deck monster would prove nothing.
    board.Place(me, LOCATION_HAND, kMermail);
    board.Place(me, LOCATION_DECK, plain);
    EXPECT_EQ(board.CanActivate(card), offered);
  }
}

// The five filled zones stay filled because the tribute comes from the hand. The script therefore
// answers the tribute alone: one fish is in the Deck, and no Option between hand and field is
// given.
TEST(Atlantean, ATributeFromTheHandFreesNoZoneSoTheMonsterGoesToTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDiver);
  Card mermail = board.Place(me, LOCATION_HAND, kMermail);
  board.Fill(me, LOCATION_MZONE, 5);
  Card fish = board.Place(me, LOCATION_DECK, kSevenFish);
  board.Activate(card).Choose(mermail).Resolve();
  EXPECT_TRUE(fish.IsLocation(LOCATION_HAND));
  // The diver pays with itself as well as with the tribute, so both end in the Graveyard.
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && mermail.IsLocation(LOCATION_GRAVE));
}

TEST(Atlantean, ATributeFromTheFieldLetsTheMonsterBeSummonedAndLocksTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDiver);
  Card copy = board.Place(me, LOCATION_HAND, kDiver);
  Card scout = board.Place(me, LOCATION_MZONE, kScout);
  Card fish = board.Place(me, LOCATION_DECK, kSevenFish);
  Card fire = board.Place(me, LOCATION_EXTRA, kFireFusion);
  Card water = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_WATER});
  // This tribute and the second fish below are left over for the copy, so its refusal at the end
  // comes from the first diver's use and not from a missing cost or target.
  board.Place(me, LOCATION_HAND, kMermail);
  board.Place(me, LOCATION_DECK, kSevenFish);
  // With two fish in the Deck the search has to be scripted too, and the Option picks the summon
  // over the hand.
  board.Activate(card).Choose(scout).Choose(fish).Option(aux::Stringid(kDiver, 3)).Resolve();
  EXPECT_TRUE(fish.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fire));
  // The lock spares WATER monsters: the same query that refuses the FIRE Fusion Monster accepts
  // this one.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, water));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Atlantean, TheLockComesEvenWhenNothingIsFound) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDiver);
  Card mermail = board.Place(me, LOCATION_HAND, kMermail);
  Card fish = board.Place(me, LOCATION_DECK, kSevenFish);
  Card fire = board.Place(me, LOCATION_EXTRA, kFireFusion);
  // The fish has to be in the Deck at activation, or the diver could not be used; it leaves while
  // the link waits, so the resolution finds nothing and the lock is all that remains to see.
  board.Activate(card)
      .Choose(mermail)
      .Meanwhile([&] { Duel::SendtoGrave(fish, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fire));
}

TEST(Atlantean, TheDiverDrawsFromTheGraveyardOnlyInTheOpponentsTurn) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card card = board.Place(me, LOCATION_GRAVE, kDiver);
    // With an empty hand there is nothing to discard, so the diver is refused in both turns. Once
    // a card is added, only the turn player decides.
    EXPECT_FALSE(board.CanActivate(card));
    Card discard = board.Place(me, LOCATION_HAND);
    ASSERT_EQ(board.CanActivate(card), turn == opponent);
    if (turn == me) continue;
    board.Activate(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE) && discard.IsReason(REASON_DISCARD));
    // One card in hand, less the discard, plus one drawn: 1 - 1 + 1 = 1.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
}

TEST(Atlantean, TheDiversSecondDrawWaitsForTheNextTurn) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_GRAVE, kDiver);
  Card copy = board.Place(me, LOCATION_GRAVE, kDiver);
  // Two cards, so that the hand still holds a discard for the copy after the first diver has taken
  // one.
  board.Fill(me, LOCATION_HAND, 2);
  board.Activate(card).Choose(Duel::GetFieldGroup(me, LOCATION_HAND).GetFirst()).Resolve();
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Atlantean, AnOpposingMonsterPaysOnlyFaceUp) {
  // Pairs a card with a tribute that its cost accepts, so that the position of that tribute is all
  // that varies.
  struct Case {
    Passcode card;
    Plain tribute;
  };
  for (auto [code, tribute] : {Case{kDiver, kMermail}, {kCaller, {.race = RACE_SEASERPENT}}}) {
    for (bool faceup : {true, false}) {
      SCOPED_TRACE(testing::Message() << code << (faceup ? " face-up" : " face-down"));
      Board board;
      Card card = board.Place(me, code == kDiver ? LOCATION_HAND : LOCATION_MZONE, code);
      Card theirs = board.Place(opponent, LOCATION_MZONE, tribute,
                                {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
      // Opens the opponent's monster to my tributes; no tribute of my own is placed, so the
      // activation depends on this one.
      board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM);
      if (code == kDiver) {
        // Each card also needs its own monster to fetch, or it would be refused whatever the
        // tribute's position.
        board.Place(me, LOCATION_DECK, kSevenFish);
      } else {
        board.Place(me, LOCATION_DECK, kSerpent);
      }
      EXPECT_EQ(board.CanActivate(card), faceup);
    }
  }
}

// ---- The scout

TEST(Atlantean, TheScoutSendsOneMemberAndSearchesAnother) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kScout);
  // A scout in the Deck completes no pair with the caller: the activation is still refused below,
  // whichever of the two would be sent.
  board.Place(me, LOCATION_DECK, kScout);
  Card sent = board.Place(me, LOCATION_DECK, kCaller);
  EXPECT_FALSE(board.CanActivate(card)) << "the sent card cannot be the one searched";
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ATLANTEAN}});
  // The copy keeps another caller and the diver in the Deck to work with, so its refusal
  // afterwards is due to the scout already used this turn.
  Card copy = board.Place(me, LOCATION_MZONE, kScout);
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_DECK, kDiver);
  board.Activate(card).Choose(sent).Choose(spell).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Atlantean, TheScoutRevivesAMemberWhenAWaterMonstersCostSendsIt) {
  for (Attribute attribute : {ATTRIBUTE_WATER, ATTRIBUTE_FIRE}) {
    Board board;
    Card scout = board.Place(me, LOCATION_MZONE, kScout);
    Card payer = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = attribute});
    // The payer's effect does nothing; it exists for its cost, which must tribute another monster,
    // and the scout is the only one.
    Ignition(payer, LOCATION_MZONE).SetCost(Cost::TributeOther(1)).SetOperation({}).Register();
    Card member = board.Place(me, LOCATION_GRAVE, kCaller);
    board.Activate(payer).Resolve();
    // The scout reaches the Graveyard for either attribute, so the payer's attribute alone
    // accounts for the difference in the next check.
    ASSERT_TRUE(scout.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(member.IsLocation(LOCATION_MZONE), attribute == ATTRIBUTE_WATER);
  }
}

TEST(Atlantean, TheScoutDeclaresOneSummonAlsoWithNothingToTarget) {
  for (bool member_in_grave : {true, false}) {
    Board board;
    Card scout = board.Place(me, LOCATION_MZONE, kScout);
    Card payer =
        board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
    Ignition(payer, LOCATION_MZONE).SetCost(Cost::TributeOther(1)).SetOperation({}).Register();
    if (member_in_grave) board.Place(me, LOCATION_GRAVE, kCaller);
    // Stays empty if the inspection never runs or finds no declared summon, which the assertion on
    // it then catches.
    std::optional<OperationInfo> info;
    board.Activate(payer)
        .Forced(scout)
        .Inspect([&] {
          info = Duel::GetOperationInfo(Duel::GetCurrentChain(), CATEGORY_SPECIAL_SUMMON);
        })
        .Resolve();
    ASSERT_TRUE(scout.IsLocation(LOCATION_GRAVE));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->count, 1);
    // The count is 1 in both cases, while the cards listed are 1 with the caller in the Graveyard
    // and 0 without. The scout, lying there itself, is not listed.
    EXPECT_EQ(info->cards.size(), member_in_grave ? 1 : 0);
  }
}

TEST(Atlantean, TheScoutRevivesOncePerTurn) {
  Board board;
  Card scouts[] = {board.Place(me, LOCATION_MZONE, kScout),
                   board.Place(me, LOCATION_MZONE, kScout)};
  Card payer = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
  Ignition(payer, LOCATION_MZONE).SetCost(Cost::TributeOther(1)).SetOperation({}).Register();
  // Two members, so that one is still there to revive when the second scout is tributed.
  Card members[] = {board.Place(me, LOCATION_GRAVE, kCaller),
                    board.Place(me, LOCATION_GRAVE, kCaller)};
  board.Activate(payer).Choose(scouts[0]).Choose(members[0]).Resolve();
  // The scout must be named, since the revived caller could be tributed too. No member is chosen
  // this time: a second revival would make the count below 2.
  board.Activate(payer).Choose(scouts[1]).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kCaller); })),
            1);
}

TEST(Atlantean, TheScoutRevivesTheDiverThatTributedIt) {
  Board board;
  Card diver = board.Place(me, LOCATION_HAND, kDiver);
  Card scout = board.Place(me, LOCATION_MZONE, kScout);
  board.Place(me, LOCATION_DECK, kSevenFish);
  // The diver is already in the Graveyard as part of its own cost when the scout's trigger looks
  // for a member.
  board.Activate(diver).Choose(scout).Option(aux::Stringid(kDiver, 3)).Resolve();
  EXPECT_TRUE(diver.IsLocation(LOCATION_MZONE));

  Board empty;  // forced, and with nothing to summon it summons nothing
  Card card = empty.Place(me, LOCATION_MZONE, kScout);
  Card payer = empty.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER});
  Ignition(payer, LOCATION_MZONE).SetCost(Cost::TributeOther(1)).SetOperation({}).Register();
  empty.Activate(payer).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

// ---- The caller

TEST(Atlantean, TheCallerTributesItselfAndASeaSerpentForTheSerpentAndWeakensTheirMonsters) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kCaller);
  // The Fish stays beside the Sea Serpent placed later, yet no tribute is scripted: the Sea
  // Serpent is the one expected in the Graveyard.
  board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  EXPECT_FALSE(board.CanActivate(card));
  Card serpent = board.Place(me, LOCATION_MZONE, {.race = RACE_SEASERPENT});
  Card called = board.Place(me, LOCATION_DECK, kSerpent);
  Card up = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card down =
      board.Place(opponent, LOCATION_MZONE, {.attack = 1500}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && serpent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(up.GetAttack(), 1200);
  // The loss of 300 (1500 to 1200) falls on monsters face-up at resolution. Turned up afterwards,
  // this one keeps its 1500, so the loss is no lasting effect over the whole field.
  Duel::ChangePosition(down, POS_FACEUP_ATTACK);
  EXPECT_EQ(down.GetAttack(), 1500);
}

TEST(Atlantean, TheCallerLowersNothingWhenTheSerpentIsGone) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, {.race = RACE_SEASERPENT});
  // In the hand this time, which also allows the activation. It is gone before the resolution, and
  // without the summon the 1500 ATK stays whole.
  Card called = board.Place(me, LOCATION_HAND, kSerpent);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Activate(card).Meanwhile([&] { Duel::SendtoGrave(called, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1500);
}

// The scout's search is declared for no player: here the scout is the opponent's.
TEST(Atlantean, TheScoutsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_MZONE, kScout);
  Card sent = board.Place(opponent, LOCATION_DECK, kCaller);
  // Once the caller is sent, this Spell is the one member placed in the Deck that is left to
  // search, so a single choice is scripted.
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ATLANTEAN}});
  board.Activate(card)
      .Choose(sent)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
