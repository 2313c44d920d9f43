/*
 * Plays out short duels with three cards of one family: a monster, a Continuous card and a monster
 * that trades such cards. A test sets up a Board, places cards, starts a play such as Activate,
 * Summon or EndTurn, adds the expected triggers, answers and interruptions, and runs it with
 * Resolve before checking anything. Cards placed between plays matter: they usually remove every
 * reason for a refusal except the one under test. The Card handles stay usable as their cards
 * move, so the final checks ask the handles where they are.
 */
#include "board.h"

namespace {

constexpr Passcode kRiser = 2801664, kCamp = 11711438, kTrader = 13923256;
constexpr Lying kFaceup = {.position = POS_FACEUP};

// The set code alone makes a card a family member, so passing TYPE_SPELL or TYPE_TRAP gives a
// Spell or Trap of the family. The default is an Effect Monster.
Plain Member(CardType type = TYPE_EFFECT) {
  return {.type = type, .setcodes = {SET_ANCIENT_WARRIORS}};
}

// No board is passed: the count comes from the duel's global state.
int Count(Player player, Location location) { return Duel::GetFieldGroupCount(player, location); }

// ---- The monster that rises beside its family

TEST(AncientWarriors, TheRiserSummonsItselfBesideTwoFaceupMembersOncePerTurn) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  // The second copy serves the last check, where another card of the same name must be refused as
  // well.
  Card copy = board.Place(me, LOCATION_HAND, kRiser);
  board.Place(me, LOCATION_MZONE, Member());
  // Two members are now on the field, but the face-down one does not count, so the summon is
  // refused until line-up changes to two face-up members.
  board.Place(me, LOCATION_MZONE, Member(), {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(riser));
  board.Place(me, LOCATION_MZONE, Member());
  std::optional<OperationInfo> info;
  // The declaration is read while the chain is still waiting to resolve, and kept in an optional
  // so that a missing declaration fails the assertion before it is dereferenced.
  board.Activate(riser)
      .Inspect([&] { info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON); })
      .Resolve();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->cards.Equal(riser));
  EXPECT_EQ(info->player, PLAYER_0);
  EXPECT_EQ(info->places(), LOCATION_HAND);
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
  // By now there are three face-up members, the two placed ones and the riser, and one of five
  // Monster Zones is still free. Only the limit on the name can refuse the copy.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(AncientWarriors, TheRiserGainsForEachOpposingMonsterOnlyInItsControllersTurn) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // The face-down monster is counted too: three opposing monsters at 300 each give the 900.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(riser.GetAttack(), 2200 + 900);
  // The opposing monsters are all still there, so the drop back to 2200 comes from the change of
  // turn alone.
  board.EndTurn().Resolve();
  EXPECT_EQ(riser.GetAttack(), 2200);
}

TEST(AncientWarriors, TheRiserAttacksMonstersTwiceWhileOutnumbered) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card first = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(riser));  // equal numbers
  // This makes it two against one, which satisfies the condition that one against one did not.
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Activate(riser).Resolve();
  EXPECT_EQ(riser.GetEffectCount(EFFECT_EXTRA_ATTACK_MONSTER), 1);
  EXPECT_FALSE(board.CanActivate(riser));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kRiser)));  // once per turn
  board.Attack(riser, first).Resolve();
  // After the first battle the opponent has one monster against two, yet the second attack still
  // goes through: being outnumbered matters at activation, not when attacking.
  board.Attack(riser, second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
}

TEST(AncientWarriors, TheRiserGetsNoSecondAttackOnceItHasLeftTheFieldOrTurnedFaceDown) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // Meanwhile acts between the activation and its resolution. The riser goes to the hand and comes
  // back to the same player's field, so it is on the field again at resolution but no longer
  // counts as the monster that activated.
  board.Activate(riser)
      .Meanwhile([&] {
        Duel::SendtoHand(riser, REASON_EFFECT);
        Duel::SpecialSummon(riser, opponent, {.to = me});
      })
      .Resolve();
  // Checked first, so that the missing extra attack cannot be explained by the riser simply being
  // absent.
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(riser.GetEffectCount(EFFECT_EXTRA_ATTACK_MONSTER), 0);

  // Nor once it has been turned face-down, flipped since or not.
  Board hidden;
  Card set = hidden.Place(me, LOCATION_MZONE, kRiser);
  hidden.Fill(opponent, LOCATION_MZONE, 2);
  hidden.Activate(set)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the check, so an extra attack that was merely dormant while
  // face-down would show here.
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetEffectCount(EFFECT_EXTRA_ATTACK_MONSTER), 0);
}

TEST(AncientWarriors, TheRiserCannotTakeASecondAttackItAlreadyHasOrWithoutABattlePhase) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // Two opponents against one would allow the activation; the extra attack already granted is what
  // blocks it.
  board.Affect(riser, EFFECT_EXTRA_ATTACK, 1);
  EXPECT_FALSE(board.CanActivate(riser));

  Board late;
  Card other = late.Place(me, LOCATION_MZONE, kRiser);
  late.Fill(opponent, LOCATION_MZONE, 2);
  // Passing through the Battle Phase into Main Phase 2 leaves no Battle Phase this turn in which
  // the extra attack could be used.
  late.ToBattlePhase().Resolve();
  late.ToMainPhase2().Resolve();
  EXPECT_FALSE(late.CanActivate(other));
}

// ---- The Continuous card that stays two Standby Phases

TEST(AncientWarriors, TheCampLeavesInYourSecondStandbyPhaseAndCallsAMember) {
  // Activated in either turn, it counts only its controller's Standby Phases.
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card camp = board.Place(me, LOCATION_SZONE, kCamp);
    Card member = board.Place(me, LOCATION_HAND, Member());
    // A card outside the family, which must not become a candidate for the summon; the member is
    // taken without a Choose.
    board.Place(me, LOCATION_HAND);
    board.Activate(camp).Resolve();
    EXPECT_TRUE(camp.IsLocation(LOCATION_SZONE) && camp.IsFaceup());
    board.EndTurn().Resolve();  // past my first Standby Phase
    // If the player started, the first EndTurn only reaches the opponent's turn, so a second is
    // needed to arrive at the player's own Standby Phase. If the opponent started, one is enough.
    // Either way the counter is then 1.
    if (turn == me) board.EndTurn().Resolve();
    EXPECT_EQ(camp.GetTurnCounter(), 1);
    board.EndTurn().Resolve();
    // The EndTurn before this one passes the opponent's turn; this one reaches the player's second
    // Standby Phase, where the Camp goes to the Graveyard and its trigger summons the member.
    board.EndTurn().Trigger(camp).Resolve();
    EXPECT_TRUE(camp.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
  }
}

// Activated in a Standby Phase of the player's, it does not count that one.
TEST(AncientWarriors, TheCampActivatedInYourStandbyPhaseCountsTheNextTwo) {
  Board board({.turn_player = opponent});
  Card camp = board.Place(me, LOCATION_SZONE, kCamp);
  board.Place(me, LOCATION_HAND, Member());
  // The opponent's turn ends and the Camp is activated as a response once the player's Standby
  // Phase has begun.
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, camp).Resolve();
  // The later counts mean nothing unless the Camp was really activated in that phase, so the test
  // stops here otherwise.
  ASSERT_TRUE(camp.IsLocation(LOCATION_SZONE) && camp.IsFaceup());
  EXPECT_EQ(camp.GetTurnCounter(), 0);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // my first Standby Phase after it
  EXPECT_TRUE(camp.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(camp.GetTurnCounter(), 1);
  board.EndTurn().Resolve();
  // The member in hand gives the Camp something to summon, so its trigger is offered and has to be
  // declined.
  board.EndTurn().Decline(camp).Resolve();  // my second
  EXPECT_TRUE(camp.IsLocation(LOCATION_GRAVE));
}

// A Standby Phase of the player's that is skipped is not one of the two.
TEST(AncientWarriors, TheCampOutlastsASkippedStandbyPhase) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp);
  Card skip = board.Place(me, LOCATION_SZONE, 23471572);
  Card member = board.Place(me, LOCATION_HAND, Member());
  board.Activate(camp).Resolve();
  board.Activate(skip).Resolve();
  // Five turn changes take in two of the player's own turns, the second and the fourth. The
  // counter stands at 1 afterwards, so one of those two brought no Standby Phase.
  for (int turn = 3; turn < 8; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(camp.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(camp.GetTurnCounter(), 1);
  // The sixth change starts the player's third turn since the activation, which supplies the
  // second counted Standby Phase.
  board.EndTurn().Trigger(camp).Resolve();
  EXPECT_TRUE(camp.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
}

TEST(AncientWarriors, TheCampCallsOncePerTurnAndAlsoInTheDamageStep) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card first = board.Place(me, LOCATION_HAND, Member());
  Card second = board.Place(me, LOCATION_HAND, Member());
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The Damage Step flag is needed because the trap is to be activated in the middle of the
  // battle; its operation destroys the Camp there to set off the Camp's trigger.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([camp](const Call&) { Duel::Destroy(camp, REASON_EFFECT); })
      .Register();
  board.Attack(attacker, target)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(camp)
      .Choose(first)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && camp.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  // A second Camp is destroyed in the same turn while a member waits in hand. It stays there, so
  // the limit covers the name rather than the single copy.
  board.Destroy(opponent, copy).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(AncientWarriors, TheCampSearchesAnotherNameForAMemberYouSummonInYourMainPhase) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card member = board.Place(me, LOCATION_HAND, kTrader);
  // This copy shares the summoned monster's name and is no legal find, which leaves the riser as
  // the single candidate, taken without a Choose.
  board.Place(me, LOCATION_DECK, kTrader);
  Card wanted = board.Place(me, LOCATION_DECK, kRiser);
  board.Summon(member).Trigger(camp).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Member())).Resolve();  // once per turn
  // The one card in hand is the riser found before. A second search would have found the trader
  // still in the Deck and made it two.
  EXPECT_EQ(Count(me, LOCATION_HAND), 1);
}

TEST(AncientWarriors, TheCampSearchesNothingOnceTheSummonedMonsterIsGone) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card member = board.Place(me, LOCATION_HAND, Member());
  Card wanted = board.Place(me, LOCATION_DECK, kRiser);
  board.Summon(member)
      .Trigger(camp)
      .Meanwhile([&] { Duel::ChangePosition(member, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(AncientWarriors, TheCampLeavesTheOpponentsTurnsAndOtherNamesAlone) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  board.Place(me, LOCATION_DECK, kRiser);
  // The Deck holds a riser, a different name from the member's, so the opponent's turn is what
  // keeps the Camp silent.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, Member())).Resolve();
  EXPECT_EQ(Count(me, LOCATION_HAND), 0);

  Board same;
  same.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  same.Place(me, LOCATION_DECK, kRiser);
  same.SummonByEffect(same.Place(me, LOCATION_HAND, kRiser))
      .Resolve();  // only its own name is left
  // For this member the riser in the Deck would be another name; it is passed over because the
  // opponent summoned it.
  same.SummonByEffect(same.Place(opponent, LOCATION_HAND, Member())).Resolve();
  EXPECT_EQ(Count(me, LOCATION_HAND), 0);
}

TEST(AncientWarriors, TheCampChoosesAmongSeveralSummonedMembers) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card trader = board.Place(me, LOCATION_HAND, kTrader);
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  board.Place(me, LOCATION_DECK, kRiser);
  Card wanted = board.Place(me, LOCATION_DECK, kTrader);
  // One call summons both monsters at once, so a single trigger has to ask which of them the
  // search refers to.
  board.Do(me, [&](const Call& call) { Duel::SpecialSummon(trader + riser, call.tp); })
      .Trigger(camp)
      .Choose(riser)
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// Summoned one after the other by one effect, each member's summon is answered with its own
// card, though the second summon came before the first was answered.
TEST(AncientWarriors, TheCampAnswersTheFirstOfTwoSummonsOfOneEffect) {
  Board board;
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card trader = board.Place(me, LOCATION_HAND, kTrader);
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  // The Deck's only card has the riser's name, so it can answer the trader's summon but not the
  // riser's. Finding it proves that the first summon was the one answered.
  Card wanted = board.Place(me, LOCATION_DECK, kRiser);
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SpecialSummon(trader, call.tp);
            Duel::SpecialSummon(riser, call.tp);
          })
      .Trigger(camp)
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// ---- The monster that trades Continuous cards

TEST(AncientWarriors, TheTraderSendsAContinuousCardForASpellOrTrapOfAnotherName) {
  Board board;
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  // The Graveyard holds a card with the sent card's name and, below, a monster. Neither is a legal
  // choice; the trap of another name is.
  board.Place(me, LOCATION_GRAVE, kCamp);
  Card wanted = board.Place(me, LOCATION_GRAVE, Member(TYPE_TRAP));
  board.Place(me, LOCATION_GRAVE, Member());
  board.Activate(trader).Choose(wanted).Resolve();
  EXPECT_TRUE(camp.IsLocation(LOCATION_GRAVE) && wanted.IsLocation(LOCATION_HAND));
  // A fresh Continuous card and a fresh Spell restore what the effect asks for, leaving the turn
  // limit as the ground for refusal.
  board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  board.Place(me, LOCATION_GRAVE, Member(TYPE_SPELL));
  EXPECT_FALSE(board.CanActivate(trader));  // once per turn
}

TEST(AncientWarriors, TheTraderNeedsAnotherNameAndAddsNothingIfTheCardDoesNotReachTheGraveyard) {
  Board board;
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  Card camp = board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  board.Place(me, LOCATION_GRAVE, kCamp);
  EXPECT_FALSE(board.CanActivate(trader));
  Card other = board.Place(me, LOCATION_GRAVE, Member(TYPE_SPELL));
  // The Camp will be banished instead of reaching the Graveyard. The activation is still allowed,
  // but nothing comes back to the hand.
  board.Affect(camp, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  board.Activate(trader).Resolve();
  EXPECT_TRUE(camp.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_GRAVE));
}

TEST(AncientWarriors, TheTraderDestroysASpellOrTrapWhenAnotherMemberOfYoursActivates) {
  Board board;
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  board.Fill(me, LOCATION_MZONE, 2, Member());
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Activating the riser in the hand sets off the trader, which destroys the opposing card; the
  // riser's own summon still goes through.
  board.Activate(riser).Trigger(trader).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && riser.IsLocation(LOCATION_MZONE));
  Card more = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card member = board.Place(me, LOCATION_MZONE, Member());
  // An effect that does nothing, registered so that this member has something to activate and
  // could set off the trader again.
  Ignition(member, LOCATION_MZONE).SetOperation({}).Register();
  board.Activate(member).NeverOffering(trader).Resolve();  // once per turn
  EXPECT_TRUE(more.IsLocation(LOCATION_SZONE));

  Board own;
  Card alone = own.Place(me, LOCATION_MZONE, kTrader);
  // The Camp and the Spell in the Graveyard are there to make the trader's own activation legal.
  own.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  own.Place(me, LOCATION_GRAVE, Member(TYPE_SPELL));
  Card kept = own.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  own.Activate(alone).Resolve();  // its own effect
  EXPECT_TRUE(kept.IsLocation(LOCATION_SZONE));

  Board board2({.turn_player = opponent});
  board2.Place(me, LOCATION_MZONE, kTrader);
  Card foe = board2.Place(opponent, LOCATION_HAND, kRiser);
  board2.Fill(opponent, LOCATION_MZONE, 2, Member());
  Card target =
      board2.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, kFaceup);
  board2.Activate(foe).Resolve();  // an opponent's member
  EXPECT_TRUE(target.IsLocation(LOCATION_SZONE));
}

// The Camp's search and its summon from the hand are declared for no player: here the Camp is the
// opponent's.
TEST(AncientWarriors, TheCampsSearchAndSummonAreDeclaredForNoPlayer) {
  {
    // The opponent uses the Camp, so a declaration that named its user would not match PLAYER_0.
    Board board({.turn_player = opponent});
    Card camp = board.Place(opponent, LOCATION_SZONE, kCamp, kFaceup);
    Card member = board.Place(opponent, LOCATION_HAND, kTrader);
    board.Place(opponent, LOCATION_DECK, kRiser);
    board.Summon(member)
        .Trigger(camp)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board;
    Card camp = board.Place(opponent, LOCATION_SZONE, kCamp, kFaceup);
    board.Place(opponent, LOCATION_HAND, Member());
    board.Destroy(me, camp)
        .Trigger(camp)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
}

}  // namespace
