#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kAttackEquip = 2830693, kDrawnCard = 10611873, kBattleDiscarder = 11449436,
                   kNegationDamage = 18444902, kFairyRedirect = 28593329;
// An Xyz Monster that moves a lone target onto another card that would be a valid target.
constexpr Passcode kTargetMover = 21501505;

auto draw_one = [](const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); };
auto search_one = [](const Call& call) {
  Duel::SendtoHand(Duel::GetDecktopGroup(me, 1), REASON_EFFECT, me);
  (void)call;
};

TEST(HandSelfTriggers, DrawnCardRevealsItselfToArriveAndSendsASpellToTheDeck) {
  Board board;
  Card c = board.Place(me, LOCATION_DECK, kDrawnCard);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Do(me, draw_one).Trigger(c).Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(c, opponent));
  EXPECT_TRUE(set.IsLocation(LOCATION_DECK));
  EXPECT_EQ(set.GetSequence(), 0);
}

// Two copies drawn together arrive one link after the other: the first to arrive still answers
// its summon, which another link followed.
TEST(HandSelfTriggers, DrawnCardsArrivingTogetherBothSendASpellToTheDeck) {
  Board board;
  Card first = board.Place(me, LOCATION_DECK, kDrawnCard);
  Card second = board.Place(me, LOCATION_DECK, kDrawnCard);
  Card one = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card other =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Do(me, [](const Call& call) { Duel::Draw(call.tp, 2, REASON_EFFECT); })
      .Trigger(first)
      .Trigger(second)
      .Trigger(first)
      .Choose({one})
      .Trigger(second)
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(one.IsLocation(LOCATION_DECK) && other.IsLocation(LOCATION_DECK));
}

TEST(HandSelfTriggers, DrawnCardSummonedOtherwiseReturnsNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kDrawnCard);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.SummonByEffect(c).Resolve();  // not offered
  EXPECT_TRUE(set.IsLocation(LOCATION_SZONE));
}

TEST(HandSelfTriggers, DrawnCardDiscardsItselfToDrawThenForbidsSearches) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDrawnCard);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  board.Do(me, search_one).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  Card second = board.Place(me, LOCATION_HAND, kDrawnCard);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(HandSelfTriggers, DrawnCardIsRefusedAfterTheSearchOfItsPlayer) {
  struct Case {
    Player searcher;
    bool allowed;
  };
  for (auto [searcher, allowed] : {Case{me, false}, {opponent, true}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDrawnCard);
    // A card from my Deck to my hand, moved by `searcher`'s effect.
    board.Do(searcher, search_one).Resolve();
    EXPECT_EQ(board.CanActivate(c), allowed);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDrawnCard);
  board.Do(me, draw_one).Resolve();  // a draw is no search
  EXPECT_TRUE(board.CanActivate(c));
}

TEST(HandSelfTriggers, BattleDiscarderSavesYourNormalMonster) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kBattleDiscarder);
  Card normal = board.Place(me, LOCATION_MZONE, {.type = TYPE_NORMAL, .attack = 1000},
                            {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, normal).By(me).Trigger(c).Choose({c}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(HandSelfTriggers, BattleDiscarderWantsAFaceupNormalMonster) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_HAND, kBattleDiscarder);
  Card effect = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1000},
                            {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, effect).Resolve();  // not offered
  EXPECT_TRUE(effect.IsLocation(LOCATION_GRAVE));
}

TEST(HandSelfTriggers, BattleDiscarderOnTheFieldRevealsAndDestroysWhatItBattles) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kBattleDiscarder, {.position = POS_FACEUP_ATTACK});
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_NORMAL});
  Card theirs =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
  board.Attack(c, theirs).Trigger(c).Choose({normal}).Choose({normal}).Resolve();
  EXPECT_TRUE(board.WasShown(normal, opponent));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
}

// The attacker goes to the Graveyard as the cost of its own trigger at the start of the Damage
// Step, before the discarder's trigger: there is nothing left to destroy, and nothing is offered.
TEST(HandSelfTriggers, BattleDiscarderIsNotOfferedAgainstAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kBattleDiscarder, {.position = POS_FACEUP_ATTACK});
  board.Place(me, LOCATION_HAND, {.type = TYPE_NORMAL});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.MovesItselfOn(theirs, EVENT_BATTLE_START, Cost::SelfToGrave, true);
  board.Attack(theirs, c).NeverOffering(c).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && c.IsLocation(LOCATION_MZONE));
}

// What befalls the monster it battles while the destruction waits: turned face-down and up again,
// it is still in the battle and the opponent's, and is destroyed; taken, it is no longer the
// opponent's; banished and returned, it is a new card outside the battle. The discard is made each
// time.
TEST(HandSelfTriggers, BattleDiscarderDestroysOnlyTheOpponentsMonsterStillInTheBattle) {
  struct Case {
    WhileItWaits meanwhile;
    bool destroyed;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, false}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kBattleDiscarder, {.position = POS_FACEUP_ATTACK});
    Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_NORMAL});
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
    board.Attack(c, theirs)
        .Trigger(c)
        .Choose({normal})
        .Meanwhile([&] { row.meanwhile.befalls(theirs); })
        .Choose({normal})
        .Resolve();
    EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), row.destroyed);
  }
}

// The Normal Monster turned face-down and up again while the protection waits is still the
// player's monster in the battle: it survives.
TEST(HandSelfTriggers, BattleDiscarderStillSavesTheMonsterTurnedFaceDownAndUp) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kBattleDiscarder);
  Card normal = board.Place(me, LOCATION_MZONE, {.type = TYPE_NORMAL, .attack = 1000},
                            {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, normal)
      .By(me)
      .Trigger(c)
      .Meanwhile([&] { TurnFaceDownAndUp(normal); })
      .Choose({c})
      .Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// Two copies in the hand answer one battle: each discards a card; the second link has only the
// other copy left to discard.
TEST(HandSelfTriggers, TwoBattleDiscardersEachDiscardACard) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_HAND, kBattleDiscarder);
  Card second = board.Place(me, LOCATION_HAND, kBattleDiscarder);
  Card normal = board.Place(me, LOCATION_MZONE, {.type = TYPE_NORMAL, .attack = 1000},
                            {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, normal).By(me).Trigger(first).Trigger(second).Choose({first}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
}

// The destruction asks only that the monster it battles is still in the battle and the
// opponent's: this card returned to the hand in answer still destroys its attacker.
TEST(HandSelfTriggers, BattleDiscarderReturnedToTheHandStillDestroysItsAttacker) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kBattleDiscarder, {.position = POS_FACEUP_ATTACK});
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_NORMAL});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(theirs, c)
      .By(me)
      .Trigger(c)
      .Choose({normal})
      .Meanwhile([&] { Duel::SendtoHand(c, REASON_EFFECT); })
      .Choose({normal})
      .Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE) && c.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(HandSelfTriggers, NegatedSpellActivationOfYoursDealsDamage) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kNegationDamage);
  Card counter = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                             {.position = POS_FACEDOWN});
  Activation(counter, EVENT_CHAINING).Does(action::NegateActivation()).Register();
  board.Activate(board.PlaceQuick(me, TYPE_SPELL))
      .By(opponent)
      .Respond(counter)
      .Trigger(c)
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
}

// The negated activation need not be the last link of its chain.
TEST(HandSelfTriggers, NegationWithALinkLeftBelowStillDealsDamage) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kNegationDamage);
  Card counter = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                             {.position = POS_FACEDOWN});
  Activation(counter, EVENT_CHAINING).Does(action::NegateActivation()).Register();
  Card below = board.PlaceQuick(me, TYPE_SPELL, action::Recover(100));
  board.Activate(below)
      .Respond(board.PlaceQuick(me, TYPE_SPELL))
      .By(opponent)
      .Respond(counter)
      .Trigger(c)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 + 100);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
}

TEST(HandSelfTriggers, NegatedMonsterEffectOrOpponentsActivationDealsNothing) {
  for (bool monster : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kNegationDamage);
    Player negator = monster ? opponent : me;
    Card counter = board.Place(negator, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                               {.position = POS_FACEDOWN});
    Activation(counter, EVENT_CHAINING).Does(action::NegateActivation()).Register();
    Card answered =
        monster ? board.PlaceQuick(me, TYPE_MONSTER) : board.PlaceQuick(opponent, TYPE_SPELL);
    board.Activate(answered).By(negator).Respond(counter).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
}

TEST(HandSelfTriggers, AttackEquipStopsTheAttacker) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, mine).By(me).Trigger(c).Resolve();
  EXPECT_EQ(c.GetEquipTarget(), attacker);
  EXPECT_TRUE(attacker.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

// The equip targets the attacker and no other card, so its target cannot be moved.
TEST(HandSelfTriggers, AttackEquipTargetsTheAttackerAlone) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
  Card mover = board.Place(opponent, LOCATION_MZONE, kTargetMover);
  board.Attach(mover);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, mine).By(me).Trigger(c).NeverOffering(mover).Resolve();
  EXPECT_EQ(c.GetEquipTarget(), attacker);
}

// The equip's target test accepts the opponent's attacker alone, and only while it is still in the
// battle and still theirs.
TEST(HandSelfTriggers, AttackEquipsAttackerIsAValidTargetOnlyWhileInTheBattleAndTheirs) {
  std::vector<AttackerTargetCase> cases = kAttackerWhileInTheBattle;
  cases.push_back({"the attacker taken by the player",
                   [](Card attacker) { Duel::GetControl(attacker, me); }, true, false});
  for (const AttackerTargetCase& c : cases) {
    Board board({.turn_player = opponent});
    Card equip = board.Place(me, LOCATION_HAND, kAttackEquip);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    ExpectValidTarget(board.Attack(attacker, mine).By(me).Trigger(equip), c, attacker, mine);
  }
}

TEST(HandSelfTriggers, AttackEquipFromTheHandOncePerTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
  Card second = board.Place(me, LOCATION_HAND, kAttackEquip);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEUP_ATTACK});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(first, mine).By(me).Trigger(c).Resolve();
  board.Attack(next, mine).Resolve();  // the second copy is not offered
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(HandSelfTriggers, AttackEquipNeedsAZoneAndGoesToTheGraveyardWithout) {
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
    board.Fill(me, LOCATION_SZONE, 5);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker).Resolve();  // not offered
    EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  }
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
  board.Fill(me, LOCATION_SZONE, 4);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker)
      .By(me)
      .Trigger(c)
      .Meanwhile([spell] { Duel::SSet(me, Group().AddCard(spell)); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(HandSelfTriggers, AttackEquipThatLeftTheHandEquipsNothing) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kAttackEquip);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker)
      .By(me)
      .Trigger(c)
      .Meanwhile([c] { Duel::SendtoGrave(c, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(c.GetEquipTarget());
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(HandSelfTriggers, AttackEquipArrivesFromTheGraveyardAgainstADirectAttack) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_GRAVE, kAttackEquip);
  Card second = board.Place(me, LOCATION_GRAVE, kAttackEquip);  // once per turn: not offered
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker).By(me).Trigger(c).By(opponent).No().Resolve();  // no attack on it
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

TEST(HandSelfTriggers, FairyRedirectTributesTheFairyAndMovesTheAttack) {
  for (auto [race, offered] : {std::pair(RACE_FAIRY, true), {RACE_WARRIOR, false}}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kFairyRedirect);
    Card targeted = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 1200});
    Card other = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.position = POS_FACEUP_ATTACK});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (!offered) {
      board.Attack(attacker, targeted).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
      continue;
    }
    board.Attack(attacker, targeted).By(me).Trigger(c).Resolve();
    EXPECT_TRUE(targeted.IsLocation(LOCATION_GRAVE) && c.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(other.GetAttack(), 2200);
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));  // 2000 against 2200
  }
}

// A Fairy of the opponent's that I control is mine to Tribute; once it is Tributed a second copy
// has no Fairy left to pay with and is not offered.
TEST(HandSelfTriggers, FairyRedirectTributesABorrowedFairyAndASecondCopyIsNotOffered) {
  for (bool borrowed : {false, true}) {
    SCOPED_TRACE(borrowed);
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kFairyRedirect);
    Card copy = board.Place(me, LOCATION_HAND, kFairyRedirect);
    Card targeted =
        board.Place(borrowed ? opponent : me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1200});
    if (borrowed) Duel::GetControl(targeted, me);
    Card other = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.position = POS_FACEUP_ATTACK});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(attacker, targeted).By(me).Trigger(c).NoLongerOffering(copy).Resolve();
    EXPECT_TRUE(targeted.IsLocation(LOCATION_GRAVE) && targeted.IsReason(REASON_RELEASE));
    EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
    EXPECT_EQ(other.GetAttack(), 2200);
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  }
}

// A monster turned face-down before the redirect resolves draws no attack and gains nothing.
TEST(HandSelfTriggers, FairyRedirectPassesOverAMonsterTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kFairyRedirect);
  Card targeted = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1200});
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, targeted)
      .By(me)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(targeted.IsLocation(LOCATION_GRAVE));
  board.ChangePosition(me, other, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(other.GetAttack(), 1000);
}

// A Fairy that an earlier link's cost banished and returned is no longer the attack target: the
// redirect is not offered for it. Once the attack is replayed on it, it is the attack target anew.
TEST(HandSelfTriggers, FairyRedirectAnswersOnlyTheFairyStillAttacked) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kFairyRedirect);
  Card targeted = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1200});
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.position = POS_FACEUP_ATTACK});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  bool moved = false;
  board.MovesItselfOn(
      targeted, EVENT_BE_BATTLE_TARGET,
      [&moved](const Call& call) {
        if (call.IsProbe()) return !moved;
        moved = true;
        return BanishAndReturnItself(call);
      },
      /*forced=*/true);
  board.Attack(attacker, targeted)
      .Forced(targeted)
      .NotYet(c)
      .By(opponent)
      .Yes()
      .Choose({targeted})
      .By(me)
      .Trigger(c)
      .Resolve();
  EXPECT_TRUE(targeted.IsLocation(LOCATION_GRAVE) && c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(other.GetAttack(), 2200);
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

// A monster of mine that the opponent controls declares an attack, and the opponent's own trigger
// of that declaration banishes it as its cost before my answers are offered: it was the opponent's
// monster as it declared the attack, so each answer to that declaration is still offered, and does
// all it says.
TEST(HandSelfTriggers, AnswersToAnOpponentsAttackOutliveTheAttackersBanishment) {
  struct Case {
    const char* name;
    Passcode code;
    Location from;
    bool direct;
  };
  const Case cases[] = {
      {"the summoner that guards", 13256226, LOCATION_HAND, false},
      {"the summoner of a direct attack", 12423762, LOCATION_HAND, true},
      {"the summoner that turns the attackers", 16947147, LOCATION_HAND, true},
      {"the equip card, from the Graveyard", kAttackEquip, LOCATION_GRAVE, true},
      {"the booster of its kin", 13694209, LOCATION_MZONE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, c.from, c.code);
    Card standing = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000}, {.owner = me});
    board.BanishesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE);
    const bool on_field = answer.IsLocation(LOCATION_MZONE);
    const int attack = on_field ? answer.GetAttack() : 0;
    board.Attack(attacker, c.direct || !on_field ? Card{} : answer)
        .Trigger(attacker)
        .By(me)
        .Trigger(answer)
        .Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(answer.IsLocation(LOCATION_MZONE));
    if (on_field) {
      EXPECT_EQ(answer.GetAttack(), attack + 500);
    }
    if (c.code == 16947147) {
      EXPECT_TRUE(standing.IsPosition(POS_FACEUP_DEFENSE));
    }
  }
}

}  // namespace
