/*
 * Checks cards that stay on the field and answer battles, destruction, damage or Standby Phases. A
 * test usually places the card face-up, provokes it with an attack or an effect, and scripts the
 * answer: Trigger and Decline for optional ones, Forced for mandatory ones, NeverOffering where
 * none may come. Meanwhile changes the board between the making of a link and its resolution,
 * which separates what is fixed early from what is looked up late. Results are read after
 * Resolve() from life points, hand sizes and card places. FusionFall holds the shared set-up for
 * the Fusion material tests.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// kGuardian is the monster that kGuardianCall looks for; the others are the Spells and Traps whose
// answers are provoked.
constexpr Passcode kReptileLock = 1683982, kExtraClash = 15462014, kLossDraw = 17626381,
                   kBounce = 20374520, kGuardianCall = 21558682, kCoinGuard = 21598948,
                   kInsectWall = 22991179, kSameName = 23611122, kDamageDraw = 28486799,
                   kFusionReturn = 30548775, kGuardian = 31709826;
// Fusion marks it as an Extra Deck monster and Effect gives the clash something to negate. Its ATK
// is left at the default, which the battles here show to be 1000.
constexpr Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 6};
// For cards that should already be working on the field. Where the activation itself is in
// question, the card is placed without it.
constexpr Lying kFaceup = {.position = POS_FACEUP};

// Tests take this before and after a play and compare, so the size of the starting hand does not
// matter.
int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

TEST(LastingBattleAnswers, TheClashNeedsAnExtraDeckMonsterOnEachSide) {
  // The last field is the expected answer, which is true only when both others are.
  struct Case {
    bool mine_from_extra, theirs_from_extra, offered;
  };
  // Only the first entry spells out Case: the list's element type is deduced from it, and the bare
  // braces then convert to it. The other loops over std::pair work alike.
  for (auto [mine, theirs, offered] :
       {Case{true, true, true}, {true, false, false}, {false, true, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, mine ? kFusion : Plain{});
    board.Place(opponent, LOCATION_MZONE, theirs ? kFusion : Plain{});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kExtraClash)), offered);
  }
}

TEST(LastingBattleAnswers, TheClashNegatesExtraDeckEffectMonstersAndHurtsBothWhenTheyFall) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExtraClash, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE, kFusion);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFusion);
  // An Effect Monster too, but from the Main Deck: it keeps its effect, so the type of effect
  // alone is not what the trap looks at.
  Card main_deck = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_TRUE(mine.IsDisabled());
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(main_deck.IsDisabled());
  board.Attack(mine, theirs).Resolve();  // equal ATK: both fall
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // A tie deals no battle damage, so the 1000 that each player loses, 8000 to 7000, comes from the
  // trap alone.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(LastingBattleAnswers, TheClashHurtsOnlyTheLoserAndIgnoresMainDeckOpponents) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExtraClash, kFaceup);
  Card strong = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .attack = 2000});
  Card weak = board.Place(opponent, LOCATION_MZONE, kFusion);
  Card plain = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // 2000 against 500 deals 1500, so 8000 falls to 6500. The loser is a Main Deck monster, and the
  // trap neither adds damage nor leaves.
  board.Attack(strong, plain).Resolve();
  EXPECT_TRUE(trap.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
  // The first Fusion Monster has used its attack, so a second one fights the Extra Deck monster.
  board.Attack(board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .attack = 2000}), weak)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 4500);  // 1000 battle damage and 1000 from the card
}

// The damage goes to whoever controls a destroyed card once it is destroyed: my monster that the
// opponent had taken falls into my Graveyard, and I take the 1000, not the opponent.
TEST(LastingBattleAnswers, TheClashHurtsThePlayerWhoNowHasTheDestroyedCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExtraClash, kFaceup);
  Card strong = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .attack = 2000});
  // In Defense Position its loss deals no battle damage, which leaves the 1000 at the end as the
  // trap's alone.
  Card lent = board.Place(me, LOCATION_MZONE, kFusion, {.position = POS_FACEUP_DEFENSE});
  TakeIt(lent);
  // Stops the test if control did not change, since the attack below would then be aimed at my own
  // monster.
  ASSERT_TRUE(lent.IsControler(opponent));
  board.Attack(strong, lent).Resolve();
  // A card sent to the Graveyard goes to its owner's, so the controller read after the destruction
  // is me, although the opponent held the monster in the battle.
  EXPECT_TRUE(lent.IsLocation(LOCATION_GRAVE) && lent.IsControler(me));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(LastingBattleAnswers, TheReptileLockStopsOnlyOtherRaces) {
  Board board;
  board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  // The default monster is stopped, while the same monster with race Reptile may attack under the
  // same lock.
  EXPECT_FALSE(board.CanAttack(board.Place(me, LOCATION_MZONE)));
  EXPECT_TRUE(board.CanAttack(board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE})));
}

TEST(LastingBattleAnswers, ALostReptileCallsALowLevelReptileOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  // Level 5 is just above the limit and level 4 just on it. Only the second may be offered.
  Card high = board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE, .level = 5});
  Card low = board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE, .level = 4});
  Card reptile = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE, .attack = 500});
  Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // With the attacked monster these four fill the opponent's five zones, so the call must count
  // free zones on my side.
  board.Fill(opponent, LOCATION_MZONE, 4);  // only the opponent's field is full
  // The Reptile falls with 500 ATK against 2000. A level 3 Reptile joins the Deck as a second
  // candidate, so there is a real choice to script, and the level 5 one must be absent from the
  // offer.
  board.Attack(reptile, attacked)
      .Trigger(spell)
      .Offering({low, board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE, .level = 3})})
      .Choose(low)
      .Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(high.IsLocation(LOCATION_DECK));
  // Sent away by an effect too, but the turn's use is spent across the three.
  Card another = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  // The level 3 Reptile is still in the Deck, so a candidate exists and the spent use is what
  // keeps the spell silent.
  board.SendToGrave(opponent, another).NeverOffering(spell).Resolve();
  // Ends my turn, and the next line the opponent's, so that the turn's use is free again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The next turn it is offered again, also when the effect went on after the loss.
  Card third = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  // The effect goes on to this card after the loss, so the loss is no longer the last thing to
  // happen. The spell must still be offered, and Decline shows that it was.
  Card after = board.Place(opponent, LOCATION_HAND);
  board.SendToGraveAmidEffect(opponent, third, after).Decline(spell).Resolve();
}

// The summon from the Deck is declared for no player, also from the opponent's copy.
TEST(LastingBattleAnswers, TheReptileCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  // The spell, the Deck and the lost Reptile are all the opponent's, yet the declared player must
  // still be PLAYER_0.
  Card spell = board.Place(opponent, LOCATION_SZONE, kReptileLock, kFaceup);
  board.Place(opponent, LOCATION_DECK, {.race = RACE_REPTILE, .level = 4});
  Card reptile = board.Place(opponent, LOCATION_MZONE, {.race = RACE_REPTILE});
  board.SendToGrave(me, reptile)
      .Trigger(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

TEST(LastingBattleAnswers, AFaceDownOrForeignReptileCallsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
  Card hidden =
      board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE}, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_REPTILE});
  // Destroyed as one group, the two losses reach the spell in a single event: one was mine but
  // face-down, the other face-up but not mine.
  Group both;
  both.AddCard(hidden);
  both.AddCard(theirs);
  board.Destroy(opponent, both).NeverOffering(spell).Resolve();
}

TEST(LastingBattleAnswers, TheReptileLockDestroyedByAnEffectReturnsTheBanishedReptiles) {
  // The lock answers its own destruction even when it lay face-down and its effects were not
  // applying.
  for (Position position : {POS_FACEUP, POS_FACEDOWN}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kReptileLock, {.position = position});
    Card reptile = board.Place(me, LOCATION_REMOVED, {.race = RACE_REPTILE});
    Card other = board.Place(me, LOCATION_REMOVED);
    Card theirs = board.Place(opponent, LOCATION_REMOVED, {.race = RACE_REPTILE});
    // My own effect destroys it, so the return does not depend on the opponent being the cause.
    board.Destroy(me, spell).Trigger(spell).Resolve();
    EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));
    // Returning from banishment is a different reason from being sent to the Graveyard, and other
    // effects can tell the two apart.
    EXPECT_TRUE(reptile.IsReason(REASON_RETURN));
    EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  }
}

TEST(LastingBattleAnswers, TheBanishedReptilesStayOnceTheLockHasLeftTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  Card reptile = board.Place(me, LOCATION_REMOVED, {.race = RACE_REPTILE});
  // The lock reaches the Graveyard and makes its link there, then is banished before the link
  // resolves. The Reptile must stay banished.
  board.Destroy(me, spell)
      .Trigger(spell)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_REMOVED));
}

TEST(LastingBattleAnswers, TheBanishedReptilesReturnOncePerTurnAcrossCopies) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, kReptileLock, kFaceup);
  board.Place(me, LOCATION_REMOVED, {.race = RACE_REPTILE});
  board.Destroy(me, first).Trigger(first).Resolve();
  // Banished only after the first return, so there is something to bring back, and the second copy
  // is held by the shared count alone.
  Card later = board.Place(me, LOCATION_REMOVED, {.race = RACE_REPTILE});
  board.Destroy(me, second).NeverOffering(second).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_REMOVED));
}

TEST(LastingBattleAnswers, MyLossesDrawOneCardOncePerTurn) {
  Board board({.deck = 0});  // the opponent could draw nothing
  board.Fill(me, LOCATION_DECK, 2);
  board.Place(me, LOCATION_SZONE, kLossDraw, kFaceup);
  int hand = HandOf(me);
  // The opponent's loss draws nothing, and it must not spend the turn's use either, or the next
  // loss would draw nothing.
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(HandOf(me), hand);
  // Two losses at the same moment draw one card, not two.
  Group two;
  two.AddCard(board.Place(me, LOCATION_MZONE));
  two.AddCard(board.Place(me, LOCATION_MZONE));
  board.Destroy(opponent, two).Resolve();
  EXPECT_EQ(HandOf(me), hand + 1);
  // One of the two cards is still in my Deck, so the unchanged hand means that the draw was not
  // made, not that it failed.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(HandOf(me), hand + 1);
}

TEST(LastingBattleAnswers, TheLossDrawIsNoneOnceTheSpellHasLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kLossDraw, kFaceup);
  int hand = HandOf(me);
  // The link is already made when the spell is destroyed, so its presence has to be looked at
  // again on resolution.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE))
      .Forced(spell)
      .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(HandOf(me), hand);
}

TEST(LastingBattleAnswers, BattleDamageSendsTheMonsterThatDealtItHomeWhoeverItIs) {
  Board board;
  // The trap is the opponent's and the monster mine: the one that dealt the damage goes home,
  // whichever side it is on.
  Card trap = board.Place(opponent, LOCATION_SZONE, kBounce, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Attack(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
  // The trap stays to answer later damage as well.
  EXPECT_TRUE(trap.IsOnField());
}

// An earlier link's cost banishes the monster that dealt the damage and returns it before the
// bounce's link is made: the monster on the field is a new card, not the one of the battle, and
// stays.
TEST(LastingBattleAnswers, BattleDamageSendsNoMonsterThatMovedOnBeforeTheLinkHome) {
  Board board;
  board.Place(opponent, LOCATION_SZONE, kBounce, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE);
  // Another monster of mine does the moving, as the cost of its own effect, so the move is over
  // before the trap's link is made.
  BanishesAndReturnsOn(board.Place(me, LOCATION_MZONE), EVENT_BATTLE_DAMAGE, mine);
  board.Attack(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

// The monster that dealt the damage meets with something while the bounce's link waits: it goes to
// its owner's hand if it is still the card of the battle, whoever controls it then.
TEST(LastingBattleAnswers, BattleDamageSendsTheMonsterHomeAsItIsAtResolution) {
  // The second value tells whether the monster must end in its owner's hand. Turning face-down and
  // up again, or changing sides, keeps it the same card; leaving the field and coming back does
  // not.
  for (auto [fate, home] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(fate.what);
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kBounce, kFaceup);
    Card mine = board.Place(me, LOCATION_MZONE);
    board.Attack(mine).Forced(trap).Meanwhile([&] { fate.befalls(mine); }).Resolve();
    // The controller is checked with the place, so a taken monster that landed in the taker's hand
    // would not pass.
    EXPECT_EQ(mine.IsLocation(LOCATION_HAND) && mine.GetControler() == me, home);
  }
}

// An attacker destroyed by the battle that dealt its own player damage: the monster that dealt it,
// the one attacked, goes to its owner's hand; of two bounces in one chain, the second finds it
// gone.
TEST(LastingBattleAnswers, BattleDamageToTheAttackerSendsTheAttackedMonsterHome) {
  Board board;
  Card first = board.Place(opponent, LOCATION_SZONE, kBounce, kFaceup);
  Card second = board.Place(opponent, LOCATION_SZONE, kBounce, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // A chain resolves from its last link back, so the second trap sends the monster home and the
  // first then has nothing to move.
  board.Attack(mine, theirs).Forced(first).Forced(second).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  EXPECT_EQ(theirs.GetControler(), opponent);
}

TEST(LastingBattleAnswers, AnOpponentsAttackMayMoveToAnAttackableFaceUpGuardian) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kGuardianCall, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // A face-down copy must not appear in the offer, which names the face-up one alone.
  board.Place(me, LOCATION_MZONE, kGuardian, {.position = POS_FACEDOWN_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, attacked).Trigger(trap).Offering({guardian}).Choose(guardian).Resolve();
  // The Guardian in the Graveyard and the first target still on the field show that the battle
  // itself moved, not merely the choice.
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacked.IsOnField());
}

TEST(LastingBattleAnswers, NoGuardianIsCalledForADirectAttackOrToItself) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kGuardianCall, kFaceup);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // The attack is already aimed at the Guardian and there is no other on the field, so the trap
  // has nobody to call.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), guardian)
      .NeverOffering(trap)
      .Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
}

TEST(LastingBattleAnswers, TheGuardianIsNotCalledOnceItTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kGuardianCall, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // The Guardian was fit when the link was made and no longer is when it resolves, so the attack
  // stays on its first target and destroys it.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), attacked)
      .Trigger(trap)
      .Meanwhile([&] { Duel::ChangePosition(guardian, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(guardian.IsOnField());
}

// An attacker that is no longer in the battle has no attack to move: back on the field as a new
// card by its own trigger's cost before the call is offered, or while the call waits, or taken.
TEST(LastingBattleAnswers, NoGuardianIsCalledForAnAttackerThatLeftTheBattle) {
  // The three moments differ in what the trap sees. In the first the attacker is gone before any
  // offer; in the other two the link exists and must find out on resolution.
  enum { kCameBackFirst, kCameBackWhileItWaits, kTakenWhileItWaits };
  for (int way : {kCameBackFirst, kCameBackWhileItWaits, kTakenWhileItWaits}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kGuardianCall, kFaceup);
    Card attacked = board.Place(me, LOCATION_MZONE);
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (way == kCameBackFirst) {
      // The last argument makes the attacker's trigger forced, so its cost is paid before the
      // optional trap could be offered.
      board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
      board.Attack(attacker, attacked).NeverOffering(trap).Resolve();
    } else {
      board.Attack(attacker, attacked)
          .Trigger(trap)
          .Choose(guardian)
          .Meanwhile([&] { (way == kTakenWhileItWaits ? TakeIt : BanishAndReturn)(attacker); })
          .Resolve();
    }
    EXPECT_TRUE(guardian.IsOnField());
    EXPECT_TRUE(attacked.IsOnField());
    // Full life points and both monsters still standing mean that no battle took place at all.
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(LastingBattleAnswers, ARightCallZeroesTheOpponentsAttackerForTheBattlePhase) {
  // The call is Heads each time, so a toss of Heads is right and leaves 8000. With Tails the
  // attacker keeps its 3000 ATK and the direct attack leaves 5000.
  for (auto [toss, lp] : {std::pair(COIN_HEADS, 8000), {COIN_TAILS, 5000}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The toss has to be fixed before the attack, as the coin falls while the attack's chain
    // resolves.
    board.Rig({toss});
    board.Attack(attacker).Forced(trap).Announce(COIN_HEADS).Resolve();
    EXPECT_EQ(Duel::GetLP(me), lp);
    // Leaving the Battle Phase ends the change, so the ATK is 3000 again after a right call just
    // as after a wrong one.
    board.ToMainPhase2().Resolve();
    EXPECT_EQ(attacker.GetAttack(), 3000);
  }
}

// An attacker turned face-down before the toss still has the coin called, and a right call leaves
// it its ATK once flipped.
TEST(LastingBattleAnswers, AnAttackerTurnedFaceDownIsCalledForButKeepsItsAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Rig({COIN_HEADS});
  board.Attack(attacker)
      .Forced(trap)
      .Meanwhile([&] { Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE); })
      .Announce(COIN_HEADS)
      .Resolve();
  // Turned up again in the same turn, so a change applied while it lay face-down would show in the
  // ATK read below.
  board.ChangePosition(opponent, attacker, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 3000);
}

// The coin is called for the attacker that the link holds: taken meanwhile, it is still that
// monster and a right call zeroes it for the Battle Phase; banished and put back, it is a new card,
// and no coin is called.
TEST(LastingBattleAnswers, TheCoinIsCalledOnlyForTheAttackerTheLinkHolds) {
  for (bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "taken" : "banished and returned");
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Rig({COIN_HEADS});
    // The play is kept in a variable because the script differs from here on: an Announce step
    // belongs in it only when a coin is to be called.
    Play attack = board.Attack(attacker).Forced(trap).Meanwhile([&] {
      if (taken) {
        TakeIt(attacker);
      } else {
        BanishAndReturn(attacker);
      }
    });
    // The cast discards the value that the chained steps return; the steps act on the stored play.
    if (taken) (void)attack.By(me).Announce(COIN_HEADS);
    attack.Resolve();
    // Neither way does the attack hurt me: a taken monster no longer attacks for the opponent, and
    // a returned one is out of the battle.
    EXPECT_EQ(Duel::GetLP(me), 8000);
    // A right call brings the taken attacker to 0. The returned one keeps 3000, although the toss
    // was fixed to Heads.
    EXPECT_EQ(attacker.GetAttack(), taken ? 0 : 3000);
  }
}

TEST(LastingBattleAnswers, MyOwnAttacksCallNoCoin) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
  // A direct attack with the default 1000 ATK goes through in full, which leaves the opponent
  // 7000.
  board.Attack(board.Place(me, LOCATION_MZONE)).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(LastingBattleAnswers, TheCoinGuardCostsFiveHundredInMyStandbyPhases) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
  board.EndTurn().Resolve();  // the opponent's Standby Phase asks nothing
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The second turn change brings my own Standby Phase and its question. A Yes costs 500, so 8000
  // becomes 7500.
  board.EndTurn().By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(trap.IsOnField());
  board.EndTurn().Resolve();
  board.EndTurn().By(me).No().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // Refusing to pay sends the trap away with a cost as the reason, not as a card destroyed by an
  // effect.
  EXPECT_TRUE(trap.IsReason(REASON_COST));
}

TEST(LastingBattleAnswers, ABanishedInsectNegatesAnOpponentsAttack) {
  // The Beast case is the control: with no Insect in the Graveyard the trap stays silent and the
  // full 3000 lands.
  for (auto [race, offered] : {std::pair(RACE_INSECT, true), {RACE_BEAST, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kInsectWall, kFaceup);
    Card insect = board.Place(me, LOCATION_GRAVE, {.race = race});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (offered) {
      // The Insect is banished and the attack of 3000 costs me nothing.
      board.Attack(attacker).Trigger(trap).Resolve();
      EXPECT_TRUE(insect.IsLocation(LOCATION_REMOVED));
      EXPECT_EQ(Duel::GetLP(me), 8000);
    } else {
      board.Attack(attacker).NeverOffering(trap).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 5000);
    }
  }
}

TEST(LastingBattleAnswers, TheInsectWallIsDeclinedAndIgnoresMyOwnAttacks) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kInsectWall, kFaceup);
  Card insect = board.Place(me, LOCATION_GRAVE, {.race = RACE_INSECT});
  // Declining must leave both sides untouched: the Insect is not banished and the attack takes
  // 8000 to 5000.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Decline(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 5000);
  EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE));
}

TEST(LastingBattleAnswers, ActivatingTheSearcherDiscardsToSetATrapMonsterOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSameName);
  Card discard = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});  // no Trap Monster
  // In the Graveyard here and in the Deck in the next test, since the search reaches both places.
  Card trap =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS | TYPE_TRAPMONSTER});
  // Yes accepts the optional part, the first Choose pays with the discard, and the second picks
  // the Trap from an offer that must leave out the Continuous Trap in the Deck.
  board.Activate(spell).Yes().Choose(discard).Offering({trap}).Choose(trap).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  // Another copy in the hand cannot be activated in the same turn: the limit goes by name, not by
  // card.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSameName)));
}

TEST(LastingBattleAnswers, WithoutAYesTheSearcherOnlyLands) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSameName);
  Card discard = board.Place(me, LOCATION_HAND);
  Card trap =
      board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS | TYPE_TRAPMONSTER});
  // A No declines only the discard and the Set. The spell itself still resolves and stays on the
  // field.
  board.Activate(spell).No().Resolve();
  EXPECT_TRUE(spell.IsOnField());
  EXPECT_TRUE(discard.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

TEST(LastingBattleAnswers, ADestroyedCardOfMineFetchesItsNamesakeOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
  // The code gives each monster a name of its own, so a card in the Deck with the same number is
  // its namesake.
  Card first = board.Place(me, LOCATION_MZONE, {.code = 900001});
  Card second = board.Place(me, LOCATION_MZONE, {.code = 900002});
  Card lonely = board.Place(me, LOCATION_MZONE);  // no namesake in the Deck
  // Its namesake is in my Deck too, so only its being the opponent's keeps it out of the offer.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.code = 900003});
  Card copy1 = board.Place(me, LOCATION_DECK, {.code = 900001});
  board.Place(me, LOCATION_DECK, {.code = 900002});
  board.Place(me, LOCATION_DECK, {.code = 900003});
  Group all;
  for (Card c : {first, second, lonely, theirs}) all.AddCard(c);
  // It answers being targeted, so the Respond step below can be played only if the spell chooses
  // its card as a target.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, all)
      .Trigger(spell)
      .Offering({first, second})
      .Choose(first)
      .Respond(watcher)  // it targets
      .Resolve();
  EXPECT_TRUE(copy1.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(copy1, opponent));
  // The 900002 card is still in the Deck, as the first search took 900001. The silence is due to
  // the turn's use.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.code = 900002}))
      .NeverOffering(spell)
      .Resolve();
}

TEST(LastingBattleAnswers, TheSearcherAnswersALossInTheMiddleOfAnEffect) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
  Card lost = board.Place(me, LOCATION_MZONE, {.code = 900001});
  Card copy = board.Place(me, LOCATION_DECK, {.code = 900001});
  Card after = board.Place(opponent, LOCATION_HAND);
  // The effect carries on with another card after the destruction, and the spell must still be
  // offered its trigger afterwards.
  board.DestroyAmidEffect(opponent, lost, after).Trigger(spell).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
}

// Destroyed, brought back and then banished by the same effect: the banished card is a new one,
// which was not destroyed.
TEST(LastingBattleAnswers, TheSearcherPassesOverALossThatCameBackAndLeftAgain) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
  Card lost = board.Place(me, LOCATION_MZONE, {.code = 900001});
  Card copy = board.Place(me, LOCATION_DECK, {.code = 900001});
  // All three moves happen inside one effect, and the namesake is in the Deck throughout. The
  // spell must judge the card that lies banished at the end, not remember that the handle was
  // destroyed once.
  board
      .Do(opponent,
          [lost](const Call&) {
            Duel::Destroy(lost, REASON_EFFECT);
            Duel::SpecialSummon(lost, opponent, {.to = me});
            Duel::Remove(lost, POS_FACEUP, REASON_EFFECT);
          })
      .NeverOffering(spell)
      .Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
}

TEST(LastingBattleAnswers, TheSearcherFetchesNothingOnceItHasLeftTheField) {
  // The case where the spell stays is the control: the same script fetches the copy, so the other
  // result is due to the spell's leaving.
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone);
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
    Card lost = board.Place(me, LOCATION_MZONE, {.code = 900001});
    Card copy = board.Place(me, LOCATION_DECK, {.code = 900001});
    board.Destroy(opponent, lost)
        .Trigger(spell)
        .Meanwhile([&] {
          if (gone) Duel::SendtoHand(spell, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(copy.IsLocation(LOCATION_HAND), !gone);
  }
}

// Declined, it forgets the loss that it let go, whether that came in a chain or by battle outside
// any chain.
TEST(LastingBattleAnswers, TheSearcherIsDeclinedAndForgetsAnEarlierChainsLosses) {
  for (bool by_battle : {false, true}) {
    SCOPED_TRACE(by_battle ? "first lost in battle" : "first lost to an effect");
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
    Card first = board.Place(me, LOCATION_MZONE, {.code = 900001});
    // The first monster's namesake stays in the Deck, so that monster would be offered again if
    // its loss were remembered.
    board.Place(me, LOCATION_DECK, {.code = 900001});
    Card second = board.Place(me, LOCATION_MZONE, {.code = 900002});
    Card copy2 = board.Place(me, LOCATION_DECK, {.code = 900002});
    if (by_battle) {
      Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.Attack(first, stronger).Decline(spell).Resolve();
    } else {
      board.Destroy(opponent, first).Decline(spell).Resolve();
    }
    // Without this loss there would be nothing to forget, so the test stops here if the monster
    // survived.
    ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
    // One candidate is taken without a choice: the first one's loss belongs to an earlier chain.
    board.Destroy(opponent, second).Trigger(spell).Resolve();
    EXPECT_TRUE(copy2.IsLocation(LOCATION_HAND));
  }
}

// Destroyed by battle, outside any chain, and passed over: the loss is no loss of a later chain.
TEST(LastingBattleAnswers, TheSearcherForgetsABattleLossOnceAChainDestroysAnother) {
  // The same question in the opponent's turn, with my monster attacked and not attacking: 1000 ATK
  // falls to 2000.
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
  Card first = board.Place(me, LOCATION_MZONE, {.code = 900001, .attack = 1000});
  board.Place(me, LOCATION_DECK, {.code = 900001});
  Card second = board.Place(me, LOCATION_MZONE, {.code = 900002});
  Card copy2 = board.Place(me, LOCATION_DECK, {.code = 900002});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, first).Decline(spell).Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
  // One candidate is taken without a choice.
  board.Destroy(opponent, second).Trigger(spell).Resolve();
  EXPECT_TRUE(copy2.IsLocation(LOCATION_HAND));
}

// A loss by battle is still of the chain begun in the window that answers it: a card that chain
// destroys joins it, and the searcher offers both.
TEST(LastingBattleAnswers, TheSearcherJoinsABattleLossToTheChainOfItsWindow) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kSameName, kFaceup);
  Card first = board.Place(me, LOCATION_MZONE, {.code = 900001, .attack = 1000});
  Card copy1 = board.Place(me, LOCATION_DECK, {.code = 900001});
  Card second = board.Place(me, LOCATION_MZONE, {.code = 900002});
  board.Place(me, LOCATION_DECK, {.code = 900002});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Battle losses are answered in the Damage Step, where a card without this flag could not be
  // activated and the chain could not begin.
  Card destroyer = board.PlaceQuick(
      opponent, TYPE_TRAP,
      {.operation = [second](const Call&) { Duel::Destroy(second, REASON_EFFECT); }},
      EFFECT_FLAG_DAMAGE_STEP);
  // The spell first passes on the battle loss. The opponent's card then opens a chain in the same
  // window and destroys the second monster, and the new offer must hold both losses.
  board.Attack(attacker, first)
      .Decline(spell)
      .Respond(destroyer)
      .Trigger(spell)
      .Offering({first, second})
      .Choose(first)
      .Resolve();
  EXPECT_TRUE(copy1.IsLocation(LOCATION_HAND));
}

TEST(LastingBattleAnswers, DamageFromTheOpponentDrawsOnePerThousand) {
  struct Case {
    Player by;
    int amount;
    int drawn;
  };
  // The amount is divided by 1000 and rounded down: 2999 draws 2, 3000 draws 3 and 999 none. The
  // last case is damage by my own effect, which draws nothing at any amount.
  for (auto [by, amount, drawn] : {Case{opponent, 2999, 2},
                                   {opponent, 3000, 3},
                                   {opponent, 1000, 1},
                                   {opponent, 999, 0},
                                   {me, 2000, 0}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kDamageDraw, kFaceup);
    int hand = HandOf(me);
    // Do makes the given player the one whose effect deals the damage, which is what the last case
    // turns on.
    board.Do(by, [amount](const Call&) { Duel::Damage(me, amount, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(HandOf(me), hand + drawn) << amount;
  }
}

// Two damages of one effect make two links, each of which draws for its own amount.
TEST(LastingBattleAnswers, TwoDamagesAtOnceDrawForEachAmount) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDamageDraw, kFaceup);
  int hand = HandOf(me);
  // 2000 draws 2 and 1500 draws 1. One sum of 3500 would draw 3 as well, so the two Forced steps
  // are what show that each damage has its own link.
  board
      .Do(opponent,
          [](const Call&) {
            Duel::Damage(me, 2000, REASON_EFFECT);
            Duel::Damage(me, 1500, REASON_EFFECT);
          })
      .Forced(trap)
      .Forced(trap)
      .Resolve();
  EXPECT_EQ(HandOf(me), hand + 3);
}

TEST(LastingBattleAnswers, TheDamageDrawIsNoneOnceTheTrapHasLeft) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDamageDraw, kFaceup);
  int hand = HandOf(me);
  // Two cards would be drawn for 2000, but the trap is destroyed while its link waits and the hand
  // stays as it was.
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 2000, REASON_EFFECT); })
      .Forced(trap)
      .Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(HandOf(me), hand);
}

TEST(LastingBattleAnswers, BattleDamageDrawsOnlyInTheOpponentsAttack) {
  Board board;
  board.Place(me, LOCATION_SZONE, kDamageDraw, kFaceup);
  int hand = HandOf(me);
  board
      .Attack(board.Place(me, LOCATION_MZONE, {.attack = 1000}),
              board.Place(opponent, LOCATION_MZONE, {.attack = 3000}))
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_EQ(HandOf(me), hand);
  board.EndTurn().Resolve();
  // My field is empty by now, so the 2500 lands directly, and 2500 / 1000 rounds down to 2 cards.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2500})).Resolve();
  EXPECT_EQ(HandOf(me), hand + 2);
}

// A Fusion Monster of `owner`'s, summoned with one material of each player's.
struct FusionFall {
  // Must stay the first member: the others call it in their initialisers, and members are
  // initialised in the order in which they are declared.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFusionReturn, kFaceup);
  Card material = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  // Holds no card until the constructor places one, because the place depends on the owner passed
  // in.
  Card fusion;
  FusionFall(Player owner, SummonType how) {
    fusion = board.Place(owner, LOCATION_EXTRA, kFusion);
    // One effect does the whole summon, so both materials are in the Graveyard before the Fusion
    // Monster arrives. Resolve() runs inside the constructor, and a test gets the board with the
    // summon done.
    board
        .Do(owner,
            [this, owner, how](const Call&) {
              Group materials = Group(material).AddCard(theirs);
              // The materials are linked to the monster only for a true Fusion Summon. They are
              // sent to the Graveyard either way, so the test of another summon still has
              // candidates that the trap must pass over.
              if (how == SUMMON_TYPE_FUSION) fusion.SetMaterial(materials);
              Duel::SendtoGrave(materials, REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
              Duel::SpecialSummon(fusion, owner, {.type = how});
            })
        .Resolve();
  }
};

TEST(LastingBattleAnswers, ADestroyedFusionMonsterReturnsOneOfMyMaterials) {
  // It does not matter whose Fusion Monster falls. The offer holds my material alone, never the
  // one that the opponent owns.
  for (Player owner : {me, opponent}) {
    FusionFall f(owner, SUMMON_TYPE_FUSION);
    f.board.Destroy(owner.Opponent(), f.fusion).Trigger(f.trap).Offering({f.material}).Resolve();
    EXPECT_TRUE(f.material.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(f.theirs.IsLocation(LOCATION_GRAVE));
  }
}

TEST(LastingBattleAnswers, AFusionMonsterDestroyedByBattleReturnsATargetedMaterial) {
  FusionFall f(opponent, SUMMON_TYPE_FUSION);
  // It raises its player's life points by 100 when it answers, which makes the target visible in
  // the total: 8000 - 500 + 100 = 7600.
  Card watcher = f.board.PlaceTargetWatcher(opponent);
  // 1500 against the default 1000 destroys the Fusion Monster and deals 500.
  Card attacker = f.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  f.board.Attack(attacker, f.fusion).Trigger(f.trap).Respond(watcher).Resolve();
  EXPECT_TRUE(f.material.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500 + 100);  // the watcher saw the target
}

// The materials of an earlier Fusion Summon of the same monster are not its materials now: after
// a second summon only that summon's material returns, and after one without materials none does.
TEST(LastingBattleAnswers, OnlyAMaterialOfTheLastFusionSummonReturns) {
  for (bool with_material : {true, false}) {
    FusionFall f(me, SUMMON_TYPE_FUSION);
    // The material of a second summon. The first summon has already been made by FusionFall, and
    // its material stays in the Graveyard throughout.
    Card second = f.board.Place(me, LOCATION_HAND);
    f.board
        .Do(me,
            [&](const Call&) {
              // Leaving the field ends the first summon, and the monster is summoned anew below
              // within the same effect.
              Duel::SendtoDeck(f.fusion, SEQ_DECKTOP, REASON_EFFECT);
              // Without this block the second Fusion Summon has no material, and the first one's
              // must not be taken in its place.
              if (with_material) {
                f.fusion.SetMaterial(second);
                Duel::SendtoGrave(second, REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
              }
              Duel::SpecialSummon(f.fusion, me, {.type = SUMMON_TYPE_FUSION});
            })
        .Resolve();
    // Stops here unless the second summon worked, since both branches below destroy the monster on
    // the field.
    ASSERT_TRUE(f.fusion.IsLocation(LOCATION_MZONE));
    if (with_material) {
      f.board.Destroy(opponent, f.fusion).Trigger(f.trap).Offering({second}).Resolve();
      EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
    } else {
      f.board.Destroy(opponent, f.fusion).NeverOffering(f.trap).Resolve();
    }
    EXPECT_TRUE(f.material.IsLocation(LOCATION_GRAVE)) << with_material;
  }
}

// A material of the summon that ended in the destruction is offered even once an earlier link's
// cost has banished the Fusion Monster from the Graveyard.
TEST(LastingBattleAnswers, AMaterialReturnsAfterTheFusionMonsterMovedOn) {
  FusionFall f(me, SUMMON_TYPE_FUSION);
  f.board.BanishesItselfOn(f.fusion, EVENT_TO_GRAVE);
  // The order of the triggers matters: the Fusion Monster's link comes first, and its cost
  // banishes it before the trap's link looks for the materials.
  f.board.Destroy(opponent, f.fusion)
      .Trigger(f.fusion)
      .Trigger(f.trap)
      .Offering({f.material})
      .Resolve();
  EXPECT_TRUE(f.fusion.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(f.material.IsLocation(LOCATION_MZONE));
}

TEST(LastingBattleAnswers, AFusionMonsterThatWasNotFusionSummonedReturnsNothing) {
  FusionFall f(me, SUMMON_TYPE_NONE);
  // The materials lie in the Graveyard as in the other tests. Only the kind of summon differs, and
  // it alone keeps the trap silent.
  f.board.Destroy(opponent, f.fusion).NeverOffering(f.trap).Resolve();
}

TEST(LastingBattleAnswers, TheMaterialIsDeclinedOrStaysWhenItLeftTheGraveyard) {
  {
    // This block has its own board, which is gone at the closing brace before the next one is
    // built.
    FusionFall f(me, SUMMON_TYPE_FUSION);
    f.board.Destroy(opponent, f.fusion).Decline(f.trap).Resolve();
    EXPECT_TRUE(f.material.IsLocation(LOCATION_GRAVE));
  }
  FusionFall f(me, SUMMON_TYPE_FUSION);
  // A local copy of the handle, because a lambda can capture a variable by name but not a member
  // of another object.
  Card material = f.material;
  f.board.Destroy(opponent, f.fusion)
      .Trigger(f.trap)
      .Meanwhile([material] { Duel::Remove(material, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(material.IsLocation(LOCATION_REMOVED));
}

TEST(LastingBattleAnswers, TheMaterialStaysWhenTheTrapLeftTheField) {
  FusionFall f(me, SUMMON_TYPE_FUSION);
  Card trap = f.trap;
  // The material is still in the Graveyard and could return, but the trap is back in the hand when
  // its link resolves.
  f.board.Destroy(opponent, f.fusion)
      .Trigger(f.trap)
      .Meanwhile([trap] { Duel::SendtoHand(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(f.material.IsLocation(LOCATION_GRAVE));
}

// The attacker's own forced trigger sends it away as its cost before the coin guard's link is
// activated: the battle still names it, but the monster in the Graveyard is not the one called for.
TEST(LastingBattleAnswers, AnAttackerThatLeftBeforeTheLinkIsNotCalledFor) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCoinGuard, kFaceup);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave, /*forced=*/true);
  // With the toss fixed to Heads a call of Heads would be right, yet no Announce step follows: no
  // coin may be called.
  board.Rig({COIN_HEADS});
  // The attacker's link stands before the trap's, so its cost has already moved it when the trap's
  // link is made.
  board.Attack(attacker).Forced(attacker).Forced(trap).Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetAttack(), 3000);
}

}  // namespace
