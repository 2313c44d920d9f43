/*
 * Plays short scripted duels against three cards, a fetching Spell, a Link Monster and a Synchro
 * Monster, and checks what they do and when they must stay silent. A test places cards on a fresh
 * Board, starts one action, scripts the answers in the order in which the duel asks for them, and
 * runs it all with Resolve. The state is then read back as card locations, ATK, negation and LP.
 * NeverOffering is a check in itself, so a test that is about a refusal may hold no EXPECT for it.
 */
#include "board.h"

namespace {

constexpr Passcode kFetch = 2364438, kLink = 2645637, kSynchro = 30607616;
// An Xyz Monster that moves a lone target onto another card that would be a valid target.
constexpr Passcode kTargetMover = 21501505;

const Plain kMayakashi = {.type = TYPE_EFFECT, .setcodes = {SET_MAYAKASHI}, .race = RACE_ZOMBIE};
// A Zombie without the setcode: the Spell must not find it, yet it is what the Synchro banishes.
const Plain kZombie = {.race = RACE_ZOMBIE};
// Its ATK of 2000 is low enough to lose to the attacker with 3000 in the battle test.
const Plain kLevel5Synchro = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 5, .attack = 2000};

TEST(Mayakashi, TheFetchAddsOrSendsAnotherMayakashiOncePerTurn) {
  for (int option : {0, 1}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kFetch);
    Card fetched = board.Place(me, LOCATION_DECK, kMayakashi);
    // Two decoys, a copy of the Spell itself and a Zombie outside the family. Offering below names
    // the fetched monster alone.
    board.Place(me, LOCATION_DECK, kFetch);
    board.Place(me, LOCATION_DECK, kZombie);
    board.Activate(spell).Offering({fetched}).Choose({fetched}).Option(option).Resolve();
    EXPECT_TRUE(fetched.IsLocation(option == 0 ? LOCATION_HAND : LOCATION_GRAVE)) << option;
    // The first Mayakashi has left the Deck, so without a new one the refusal below could come
    // from having nothing to find and not from the limit per turn.
    board.Place(me, LOCATION_DECK, kMayakashi);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFetch)));
  }
}

// A monster of the opponent's that has a quick effect among the banished cards.
Card BanishedQuick(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_REMOVED, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_REMOVED).Does(action::Recover(500)).Register();
  return monster;
}

TEST(Mayakashi, TheLinkNegatesTheOpponentsMonsterEffectsFromBanishment) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kLink);
  Card theirs = BanishedQuick(board, opponent);
  // It gives 100 where the banished effect gives 500, so the LP total tells which of them
  // resolved.
  Card field = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(theirs).Resolve();
  // The second activation shows that the negation is not used up by the first.
  board.Activate(theirs).Resolve();
  // Both activations were negated: had they resolved, the starting 8000 would be 9000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Activate(field).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // The Duel calls name no board, so the checks of the first board are finished before this one is
  // made. Here the banished monster is mine and its effect goes through, 8000 + 500 = 8500.
  Board mine;
  mine.Place(me, LOCATION_MZONE, kLink);
  mine.Activate(BanishedQuick(mine, me)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(Mayakashi, TheLinkZeroesAndNegatesAMonsterAfterASummonFromTheGrave) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  Card revived = board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(revived)
      .Trigger(link)
      .Choose({target})
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 0);
  EXPECT_TRUE(target.IsDisabled());
  // Nothing but the watcher's response gives LP here, so the 100 above 8000 show that the Link's
  // effect was seen as one that targets.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.EndTurn().Resolve();
  // The negation outlasts the turn in which it was applied.
  EXPECT_TRUE(target.IsDisabled());
}

TEST(Mayakashi, TheLinkSparesATargetTurnedFaceDown) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  board.SummonByEffect(board.Place(opponent, LOCATION_GRAVE))
      .Trigger(link)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the checks, so that a change applied to it while face-down would
  // show.
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetAttack(), 2000);
  EXPECT_FALSE(target.IsDisabled());
}

// Its target may be moved to another monster with ATK on the field, but not to this card nor to a
// monster whose ATK is already 0.
TEST(Mayakashi, TheLinksTargetMovesOnlyToAnotherMonsterWithAttack) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1500});
  Card spent = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card mover = board.Place(opponent, LOCATION_MZONE, kTargetMover);
  board.Attach(mover);
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE))
      .Trigger(link)
      .Choose({first})
      .Inspect([&] {
        // Chain link 1 is the Link's trigger. It is questioned while it awaits a response, before
        // the mover changes its target.
        EXPECT_TRUE(Duel::CheckChainTarget(1, second));
        EXPECT_FALSE(Duel::CheckChainTarget(1, link));
        EXPECT_FALSE(Duel::CheckChainTarget(1, spent));
      })
      .By(opponent)
      .Respond(mover)
      .Choose({second})
      .Resolve();
  // The effect followed its new target: the first choice keeps its 2000, the second falls from
  // 1500 to 0.
  EXPECT_EQ(first.GetAttack(), 2000);
  EXPECT_EQ(second.GetAttack(), 0);
  EXPECT_TRUE(second.IsDisabled());
}

// A target whose ATK has fallen to 0 meanwhile keeps its effects.
TEST(Mayakashi, TheLinkSparesATargetAlreadyAtZero) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  board.SummonByEffect(board.Place(opponent, LOCATION_GRAVE))
      .Trigger(link)
      .Choose({target})
      .Meanwhile([&] { step::Give(target, target, EFFECT_SET_ATTACK_FINAL, 0); })
      .Resolve();
  // The step above already made this 0, so only the next check tells whether the Link's effect was
  // applied.
  EXPECT_EQ(target.GetAttack(), 0);
  EXPECT_FALSE(target.IsDisabled());
}

// Two uses a turn for all copies, and a summon from the hand does not count.
TEST(Mayakashi, TheLinkWorksTwicePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  // One target for each of the two uses, and a third that must be left over.
  Group targets = board.Fill(opponent, LOCATION_MZONE, 3);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(link).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE))
      .Trigger(link)
      .Choose({targets[0]})
      .Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE))
      .Trigger(link)
      .Choose({targets[1]})
      .Resolve();
  // The third monster is still a valid target with ATK 1000, so it is the spent count that keeps
  // the Link silent.
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE)).NeverOffering(link).Resolve();
  EXPECT_EQ(targets[2].GetAttack(), 1000);
}

// A monster effect activated in the Graveyard starts it too, but only once in one chain.
TEST(Mayakashi, TheLinkAnswersAGraveEffectOncePerChain) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Quick(first, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  Card second = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Quick(second, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  // The chain is built from the first Graveyard effect, the Link's answer and the second Graveyard
  // effect, and resolves from the last to the first.
  board.Activate(first)
      .By(me)
      .Trigger(link)
      .Choose({target})
      .By(opponent)
      .Respond(second)
      .Decline(link)
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 0);
  EXPECT_EQ(other.GetAttack(), 1800);
}

TEST(Mayakashi, TheSynchroGuardsYourMonstersWhenItComesBackFromTheGrave) {
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
    Card weak = board.Place(me, LOCATION_MZONE, {.attack = 500});
    board.SummonByEffect(synchro).Trigger(synchro).Resolve();
    // With 500 against 3000 the attacker would be destroyed, so its survival is the work of the
    // guard.
    board.Attack(weak, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
    // Once per turn by name: back again from the Graveyard, it is not offered.
    board.Destroy(opponent, synchro).Resolve();
    board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
    // Two turn ends bring my turn round again, so that the same monster can attack once more. The
    // guard has lapsed by then and an equal attack destroys it.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Attack(weak, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  }
  // A return from banishment, not from the Graveyard, does not start the guard.
  Board board;
  Card synchro = board.Place(me, LOCATION_REMOVED, kSynchro);
  board.SummonByEffect(synchro).NeverOffering(synchro).Resolve();
}

TEST(Mayakashi, TheSynchroReturnsWhenALevelFiveSynchroFalls) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card fallen = board.Place(me, LOCATION_MZONE, kLevel5Synchro);
  Card zombie = board.Place(me, LOCATION_GRAVE, kZombie);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  // Back from the Graveyard, its guard is offered at once.
  board.Destroy(opponent, fallen)
      .By(me)
      .Trigger(synchro)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_REMOVE);
        // A failed ASSERT leaves only this lambda, before the empty optional is read. The script
        // around it still runs on.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->places(), LOCATION_GRAVE);
      })
      .Decline(synchro)
      .Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  // Once per turn by name: back in the Graveyard, it lets a second Synchro Monster fall unanswered.
  board.Destroy(opponent, synchro).Resolve();
  // Another Level 5 Synchro and another Zombie meet the conditions again, which leaves the limit
  // per turn as the reason for the refusal.
  Card second = board.Place(me, LOCATION_MZONE, kLevel5Synchro);
  board.Place(me, LOCATION_GRAVE, kZombie);
  board.Destroy(opponent, second).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// It waits for the end of the effect that destroyed the Synchro Monster.
TEST(Mayakashi, TheSynchroWaitsForTheDestroyingEffectToEnd) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card fallen = board.Place(me, LOCATION_MZONE, kLevel5Synchro);
  board.Place(me, LOCATION_GRAVE, kZombie);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, fallen, after)
      .By(me)
      .Trigger(synchro)
      .Decline(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

// Not for a Synchro destroyed by my own effect, nor for another Level, nor one of the opponent's,
// nor with no Zombie to banish, nor when it falls together with it.
TEST(Mayakashi, TheSynchroReturnsNearMisses) {
  // The setups follow the order of the comment above: 0 my own effect, 1 Level 6, 2 the opponent's
  // monster, 3 no Zombie, 4 both destroyed together.
  for (int setup : {0, 1, 2, 3, 4}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
    // A copy, because setup 1 changes the Level and the shared constant must stay as it is.
    Plain fallen_plain = kLevel5Synchro;
    if (setup == 1) fallen_plain.level = 6;
    Card fallen = board.Place(setup == 2 ? opponent : me, LOCATION_MZONE, fallen_plain);
    if (setup != 3) board.Place(me, LOCATION_GRAVE, kZombie);
    Group destroyed = fallen;
    if (setup == 4) {
      // To fall in the same destruction it must stand on the field, so it is not yet in the
      // Graveyard when the other Synchro is destroyed.
      Duel::SpecialSummon(synchro, me);
      destroyed.AddCard(synchro);
    }
    board.Destroy(setup == 0 ? me : (setup == 2 ? me : opponent), destroyed)
        .NeverOffering(synchro)
        .Resolve();
  }
}

TEST(Mayakashi, TheSynchroReturnsAfterABattle) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card fallen = board.Place(me, LOCATION_MZONE, kLevel5Synchro);
  board.Place(me, LOCATION_GRAVE, kZombie);
  // Destruction by battle counts like an opponent's effect: 3000 beats 2000 on the opponent's
  // turn, and the Synchro is offered its return.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fallen)
      .By(me)
      .Trigger(synchro)
      .Decline(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

}  // namespace
