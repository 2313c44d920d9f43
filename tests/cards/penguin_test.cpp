/*
 * Plays two monsters, a Penguin and a WATER Tuner, through scripted duels and checks where cards
 * end up and what Level, type or negation they carry. A test sets up a Board, starts one action on
 * it, and chains the expected offers and answers in the order they come up. Resolve then runs the
 * play, so the state it leaves is read after that call. A separate Board gives a case a fresh
 * duel, free of once-per-turn uses and cards left by the case before it.
 */
#include "board.h"

namespace {

constexpr Passcode kTuner = 12975671, kPenguin = 14761450;

// The defaults let a test that cares about the attribute alone pass just that. The search test
// names race and Level as well, since those decide what the Tuner may find.
const Plain kSynchro(Attribute attribute, Race race = RACE_AQUA, int level = 7) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO,
          .attribute = attribute,
          .race = race,
          .level = level};
}

// Search candidates for the Deck: the attribute is fixed at WATER, so a test can make a near miss
// by changing race or Level alone.
const Plain kWater(Race race, int level) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT,
          .attribute = ATTRIBUTE_WATER,
          .race = race,
          .level = level};
}

// ---- The Penguin monster

TEST(Penguin, ThePenguinIsSynchroMaterialOnlyForWaterSynchroMonsters) {
  Board board;
  Card penguin = board.Place(me, LOCATION_MZONE, kPenguin);
  EXPECT_TRUE(
      penguin.IsCanBeSynchroMaterial(board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER))));
  EXPECT_FALSE(
      penguin.IsCanBeSynchroMaterial(board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WIND))));
  // Asked without naming a Synchro Monster, the answer is yes: the restriction applies to a given
  // summon and does not stop the card from being material in general.
  EXPECT_TRUE(penguin.IsCanBeSynchroMaterial());
}

// It answers a monster of mine turned face-down, a Normal Set and a face-down Special Summon, but
// once per turn between the three; declined, it stays in the hand.
TEST(Penguin, ThePenguinComesOutWhenYourMonsterGoesFacedown) {
  Board board;
  Card penguin = board.Place(me, LOCATION_HAND, kPenguin);
  Card monster = board.Place(me, LOCATION_MZONE);
  // Yes accepts the offer that follows the summon, and Announce names the new Level. The printed
  // Level is 4, as the declined case below shows, so 2 must come from the announcement.
  board.ChangePosition(opponent, monster, POS_FACEDOWN_DEFENSE)
      .By(me)
      .Trigger(penguin)
      .Yes()
      .Announce(2)
      .Resolve();
  ASSERT_TRUE(penguin.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(penguin.GetLevel(), 2);
  // The first copy used up the turn's one answer, so a second copy in the hand is not offered,
  // although a Normal Set would otherwise bring it out.
  Card second = board.Place(me, LOCATION_HAND, kPenguin);
  board.Set(board.Place(me, LOCATION_HAND)).NeverOffering(second).Resolve();

  Board set;
  Card hand = set.Place(me, LOCATION_HAND, kPenguin);
  // No turns down the Level change, not the summon: the card still reaches the field and keeps
  // Level 4.
  set.Set(set.Place(me, LOCATION_HAND)).Trigger(hand).No().Resolve();
  EXPECT_EQ(hand.GetLevel(), 4);
  EXPECT_TRUE(hand.IsLocation(LOCATION_MZONE));

  Board summoned;
  Card other = summoned.Place(me, LOCATION_HAND, kPenguin);
  summoned.SummonByEffect(summoned.Place(me, LOCATION_HAND), {.position = POS_FACEDOWN_DEFENSE})
      .Trigger(other)
      .No()
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));

  // Gone from the hand before it resolves, it is not summoned from where it went.
  Board gone;
  Card discarded = gone.Place(me, LOCATION_HAND, kPenguin);
  Card turned = gone.Place(me, LOCATION_MZONE);
  gone.ChangePosition(opponent, turned, POS_FACEDOWN_DEFENSE)
      .By(me)
      .Trigger(discarded)
      .Meanwhile([&] { Duel::SendtoGrave(discarded, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));

  // Declined, it stays in the hand.
  Board declined;
  Card kept = declined.Place(me, LOCATION_HAND, kPenguin);
  // Decline refuses the trigger itself, unlike No above, which comes after the trigger was
  // accepted. That is why this copy never leaves the hand.
  declined.SummonByEffect(declined.Place(me, LOCATION_HAND), {.position = POS_FACEDOWN_DEFENSE})
      .Decline(kept)
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

TEST(Penguin, ThePenguinIgnoresTheOpponentsMonsters) {
  Board board({.turn_player = opponent});
  Card penguin = board.Place(me, LOCATION_HAND, kPenguin);
  board.Set(board.Place(opponent, LOCATION_HAND)).NeverOffering(penguin).Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.ChangePosition(opponent, theirs, POS_FACEDOWN_DEFENSE).NeverOffering(penguin).Resolve();
}

TEST(Penguin, ThePenguinFlipsAFacedownMonsterAndNegatesItUnlessItIsAPenguin) {
  // The two rows differ in the set code alone, so a difference in negation can come only from the
  // monster being a Penguin.
  for (auto [plain, negated] :
       {std::pair(Plain{.type = TYPE_MONSTER | TYPE_EFFECT}, true),
        {Plain{.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PENGUIN}}, false}}) {
    Board board;
    Card penguin = board.Place(me, LOCATION_MZONE, kPenguin);
    Card facedown = board.Place(me, LOCATION_MZONE, plain, {.position = POS_FACEDOWN_DEFENSE});
    // A face-down monster also lies on the opponent's side, yet the play below names no choice:
    // mine is the one that must turn up.
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    board.Activate(penguin).Resolve();
    EXPECT_TRUE(facedown.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_EQ(facedown.IsDisabled(), negated);
    // Once per turn by name.
    board.Place(me, LOCATION_MZONE, plain, {.position = POS_FACEDOWN_DEFENSE});
    // The monster just placed is a fresh face-down target, so the refusal comes from the used
    // count and not from a lack of targets.
    EXPECT_FALSE(board.CanActivate(penguin));
  }
}

// ---- The WATER Tuner

TEST(Penguin, TheTunerSummonsItselfAsATunerOnlyWithoutFaceupMonsters) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card faceup = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(tuner));
  // The same monster stays on the field and merely turns face-down, so it is face-up monsters that
  // block the summon, not occupied zones.
  Duel::ChangePosition(faceup, POS_FACEDOWN_DEFENSE);
  board.SpecialSummon(tuner).Resolve();
  ASSERT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tuner.IsType(TYPE_TUNER));
  // Negated, it stays a Tuner; turned face-down, it is one no more.
  board.Do(opponent, [tuner](const Call& call) { step::NegateMonster(call.Handler(), tuner); })
      .Resolve();
  EXPECT_TRUE(tuner.IsDisabled() && tuner.IsType(TYPE_TUNER));
  Duel::ChangePosition(tuner, POS_FACEDOWN_DEFENSE);
  // Turned back up before the check, so that the missing Tuner type is a lasting loss and not just
  // the state of a face-down card.
  Duel::ChangePosition(tuner, POS_FACEUP_ATTACK);
  EXPECT_FALSE(tuner.IsType(TYPE_TUNER));
}

TEST(Penguin, TheTunerSearchesOneLevelBelowTheRevealedSynchroAndLocksTheExtraDeck) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card discard = board.Place(me, LOCATION_HAND);
  Card revealed = board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER, RACE_FISH, 7));
  board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER, RACE_FISH, 1));
  board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER, RACE_DRAGON, 5));
  // It differs from the revealed monster in attribute alone, so its absence from the offer below
  // is down to FIRE.
  board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_FIRE, RACE_FISH, 7));
  Card found = board.Place(me, LOCATION_DECK, kWater(RACE_FISH, 6));
  board.Place(me, LOCATION_DECK, kWater(RACE_FISH, 5));
  board.Place(me, LOCATION_DECK, kWater(RACE_AQUA, 6));
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FISH, .level = 6});
  // Taken before the activation and compared in order afterwards. No Extra Deck card may be placed
  // between the two reads, or the comparison fails for that reason.
  Group extra = Duel::GetFieldGroup(me, LOCATION_EXTRA);
  // The answers follow the effect's order: the discard, the Synchro Monster to reveal, then Yes to
  // turning the Tuner face-down. Level 7 revealed means Level 6 searched: 7 - 1 = 6.
  board.Activate(tuner).Choose({discard}).Offering({revealed}).Choose({revealed}).Yes().Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_EQ(Duel::GetFieldGroup(me, LOCATION_EXTRA).cards(), extra.cards());  // not shuffled
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));
  EXPECT_TRUE(tuner.IsPosition(POS_FACEDOWN_DEFENSE));
  // Only WATER monsters from the Extra Deck for the rest of the turn, after the card has gone.
  board.Destroy(opponent, tuner).Resolve();
  Card fire = board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_FIRE));
  Card water = board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fire));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, water));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  // The second copy has cards to discard, a Level 7 WATER Aqua Synchro to reveal and a Level 6
  // WATER Aqua to find, so the count shared by name is what refuses it.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kTuner)));
}

// Gone from the field before it resolves, it still searches, and the face-down change is not
// offered.
TEST(Penguin, TheTunerGoneBeforeItResolvesStillSearches) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER, RACE_FISH, 7));
  Card found = board.Place(me, LOCATION_DECK, kWater(RACE_FISH, 6));
  // The one other card in the hand is discarded on activation, before Meanwhile returns the Tuner
  // there, so the Tuner cannot be the discard.
  board.Activate(tuner).Meanwhile([&] { Duel::SendtoHand(tuner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && tuner.IsLocation(LOCATION_HAND));
}

// With the searched card gone from the Deck by resolution, nothing is added and the face-down
// change is not offered, but the lock stands.
TEST(Penguin, TheTunerLocksTheExtraDeckEvenWhenItFindsNothing) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_WATER, RACE_FISH, 4));
  Card found = board.Place(me, LOCATION_DECK, kWater(RACE_FISH, 3));
  board.Activate(tuner).Meanwhile([&] { Duel::SendtoGrave(found, REASON_EFFECT); }).Resolve();
  // Still face-up, the Tuner shows that the face-down change hangs on a card having been added.
  // The lock checked next does not.
  EXPECT_TRUE(tuner.IsFaceup());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, kSynchro(ATTRIBUTE_FIRE))));
}

}  // namespace
