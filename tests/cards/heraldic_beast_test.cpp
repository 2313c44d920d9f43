/*
 * Checks a Heraldic Beast Trap that answers an attack, a monster that attaches Beasts from the
 * Graveyard to an Xyz monster, and a Number that destroys monsters sharing a name and locks the
 * opponent out of it. Tests set up a Board, start an attack or activation, script the prompts and
 * examine the result after Resolve. Meanwhile disturbs the state between activation and
 * resolution, to separate what is fixed early from what is checked late. After the Number
 * resolves, its lock is read by asking Duel whether a player could summon a given card.
 */
#include "board.h"

namespace {

constexpr Passcode kTrap = 17536995, kAttacher = 19310321, kNumber = 23649496;

const Plain kBeast = {.setcodes = {SET_HERALDIC_BEAST}};

TEST(HeraldicBeast, TheTrapSummonsABeastAndEndsTheOpponentsBattlePhase) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  // Not a Beast, so it must not be what the Trap summons.
  board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Has not attacked yet, so its inability to do so later shows that the Battle Phase was ended
  // and not just one attack.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker).Respond(trap).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  // The 2000 damage of the direct attack never arrives.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(board.CanAttack(second));
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger before
// the Trap is activated: it is still the opponent's attack that the Trap answers.
TEST(HeraldicBeast, TheTrapAnswersAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.owner = me});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Forced, the trigger needs no consent. Its move is a cost, so the attacker is already gone when
  // the Trap is offered as a response, not merely about to leave.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker).Respond(trap).Choose({beast}).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(second));
}

// The Battle Phase ends only when a Beast was summoned: with the only one gone from the hand while
// the Trap waits, the opponent's next monster may still attack.
TEST(HeraldicBeast, WithNoBeastSummonedTheBattlePhaseGoesOn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker)
      .Respond(trap)
      .Meanwhile([beast] { Duel::SendtoGrave(beast, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  // The attack carries on and hits directly: 8000 - 2000 = 6000.
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_TRUE(board.CanAttack(second));
}

TEST(HeraldicBeast, TheTrapNeedsABeastInTheHandAndAnOpponentsAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // The attack is the opponent's, but the hand holds no Beast. The second Board turns this round,
  // with a Beast in the hand and an attack of my own.
  board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attack(attacker).NeverOffering(trap).Resolve();

  Board mine;
  Card own = mine.Place(me, LOCATION_SZONE, kTrap);
  mine.Place(me, LOCATION_HAND, kBeast);
  mine.Attack(mine.Place(me, LOCATION_MZONE, Plain{})).NeverOffering(own).Resolve();
}

// Both Graveyard cards are targeted; one that has left by then leaves the other to be attached.
TEST(HeraldicBeast, TheAttacherGivesAnXyzWithoutMaterialTwoBeasts) {
  Board board;
  Card attacher = board.Place(me, LOCATION_GRAVE, kAttacher);
  // A second bare Xyz monster makes the target a real choice.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card first = board.Place(me, LOCATION_GRAVE, kBeast);
  // A Spell of the archetype counts too, so the cards to attach need not be monsters.
  Card second =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_HERALDIC_BEAST}});
  board.Activate(attacher)
      .Choose({xyz})
      .Meanwhile([&] { Duel::Remove(second, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(attacher.IsLocation(LOCATION_REMOVED));
  // Two cards were targeted and one was banished in between, so exactly one is attached.
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_TRUE(first.IsLocation(LOCATION_OVERLAY));
  Card copy = board.Place(me, LOCATION_GRAVE, kAttacher);
  // Another bare Xyz monster and two more Beasts give the copy everything it needs, leaving the
  // use earlier this turn as the reason for the refusal.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Fill(me, LOCATION_GRAVE, 2, kBeast);
  EXPECT_FALSE(board.CanActivate(copy));
}

// The Xyz monster must have no material, and the attacher does not count as one of the two.
TEST(HeraldicBeast, TheAttacherNeedsABareXyzAndTwoOtherBeasts) {
  // The second row adds material to the Xyz monster. The third has one Beast besides the attacher,
  // which would make two if the attacher counted itself.
  for (auto [material, beasts, offered] :
       {std::tuple(false, 2, true), {true, 2, false}, {false, 1, false}}) {
    Board board;
    Card attacher = board.Place(me, LOCATION_GRAVE, kAttacher);
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    if (material) board.Attach(xyz);
    board.Fill(me, LOCATION_GRAVE, beasts, kBeast);
    EXPECT_EQ(board.CanActivate(attacher), offered) << material << beasts;
  }
}

TEST(HeraldicBeast, TheNumberDestroysTheOtherCopiesAndLocksTheOpponentOutOfTheName) {
  Board board;
  Card number = board.Place(me, LOCATION_MZONE, kNumber);
  board.Attach(number);
  board.Attach(number);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Plain copy = {.code = mine.GetCode()};
  Card left = board.Place(opponent, LOCATION_MZONE, copy);
  Card right = board.Place(opponent, LOCATION_MZONE, copy);
  Card other = board.Place(opponent, LOCATION_MZONE, Plain{});
  // The first answer picks among the two materials. The second prompt must leave out the Number,
  // as no other monster shares its name, and the card chosen there is the one that is spared.
  board.Activate(number).ChooseAny().NeverOffering(number).Choose({right}).Resolve();
  EXPECT_TRUE(right.IsLocation(LOCATION_MZONE));
  // The destruction hits both sides: my own monster of that name goes as well as the opponent's
  // other copy.
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE) && mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  Card theirs = board.Place(opponent, LOCATION_HAND, copy);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  EXPECT_FALSE(Duel::IsPlayerCanSummon(opponent, SUMMON_TYPE_NORMAL, theirs));
  // The lock binds the opponent alone, and the next check shows that it covers the one name and no
  // others.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, copy)));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, Plain{})));
  // Once per chain, not once per turn.
  board.Attach(number);
  // Pairs up with the unrelated monster that survived, so a new name is shared and the second
  // activation has something to choose.
  board.Place(opponent, LOCATION_MZONE, {.code = other.GetCode()});
  EXPECT_TRUE(board.CanActivate(number));
  // Once the Number leaves the field, the lock ends.
  board.Destroy(opponent, number).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
}

// Turned face-down before it resolves, it still destroys, but locks no name: flipped face-up again,
// it lets the opponent summon that name.
TEST(HeraldicBeast, TheNumberTurnedFaceDownLocksNoName) {
  Board board;
  Card number = board.Place(me, LOCATION_MZONE, kNumber);
  board.Attach(number);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Plain copy = {.code = mine.GetCode()};
  Card theirs = board.Place(opponent, LOCATION_MZONE, copy);
  // With a single material there is nothing to pick for it, so the first scripted choice is
  // already the monster to spare.
  board.Activate(number)
      .Meanwhile([&] { Duel::ChangePosition(number, POS_FACEDOWN_DEFENSE); })
      .Choose({mine})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // Face-up again, the Number could bring back a lock that had only been suspended. The next line
  // shows that none was ever set.
  Duel::ChangePosition(number, POS_FACEUP_ATTACK);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, copy)));
}

TEST(HeraldicBeast, TheNumberNeedsTwoFaceupMonstersOfOneName) {
  Board board;
  Card number = board.Place(me, LOCATION_MZONE, kNumber);
  // The material is there, so the activation fails on the shared name alone: the opponent's copy
  // is face-down and does not count.
  board.Attach(number);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, {.code = mine.GetCode()},
              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(number));
}

TEST(HeraldicBeast, TheNumberSendsTwoBeastMonstersFromTheDeckWhenSentToTheGraveyard) {
  Board board;
  Card number = board.Place(me, LOCATION_MZONE, kNumber);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, kBeast);
  // A third Beast monster, so that the two sent are a choice and this one can be seen to stay.
  Card left = board.Place(me, LOCATION_DECK, kBeast);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HERALDIC_BEAST}});
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, number, after).Trigger(number).Choose(beasts).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
  for (Card beast : beasts) EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));

  Board one;
  Card other = one.Place(me, LOCATION_MZONE, kNumber);
  one.Place(me, LOCATION_DECK, kBeast);
  // The deck holds two cards of the archetype but only one monster. The effect needs two monsters,
  // so it is not offered.
  one.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HERALDIC_BEAST}});
  one.Destroy(opponent, other).NeverOffering(other).Resolve();
}

// The Trap's summon and the Number's sending are chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(HeraldicBeast, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    // The Trap is player 1's, so PLAYER_0 in the declaration cannot be mistaken for its
    // controller.
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_HAND, kBeast);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    board.Attack(attacker)
        .Respond(trap)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board;
    Card number = board.Place(opponent, LOCATION_MZONE, kNumber);
    Group beasts = board.Fill(opponent, LOCATION_DECK, 2, kBeast);
    board.Destroy(me, number)
        .By(opponent)
        .Trigger(number)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 2, PLAYER_0, LOCATION_DECK); })
        .Choose(beasts)
        .Resolve();
  }
}

}  // namespace
