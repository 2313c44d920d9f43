/*
 * Plays short scripted duels to pin down what seven cards do, from attack bonuses and extra
 * summons to costs, targets and guards. A test sets cards out on its own Board, names an action,
 * lists the answers to give along the way and ends the chain with Resolve, which has to come
 * before the results are read. Results show up as locations, stats, life points or what the Board
 * would still allow. The tests share the constants and PlaceFusion but no duel, so uses counted
 * per turn start afresh in each. Decoys that miss a single condition sit beside the legal card
 * where a choice is checked.
 */
#include "board.h"

namespace {

constexpr Passcode kCamp = 10719350, kCub = 1662004, kBooster = 17475251, kLock = 19059929,
                   kLink = 20265095, kGeneral = 2521011, kFusionFormation = 29143457;
// Has the race but no set code, so it tells effects that look at the race from those that look at
// the Fire Fist name.
const Plain kBeastWarrior = {.race = RACE_BEASTWARRIOR};
const Plain kFireFist = {.setcodes = {SET_FIRE_FIST}, .race = RACE_BEASTWARRIOR};
// The spell and the trap share a set code and differ in type alone. Put side by side in a deck,
// they show which of the two an effect searches for.
const Plain kFormationSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS,
                               .setcodes = {SET_FIRE_FORMATION}};
const Plain kFormationTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS,
                              .setcodes = {SET_FIRE_FORMATION}};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// The race is that of the Fusion Monster itself; the materials are two Warriors whatever it is.
// Callers supply those with default Plain cards, which is why they place two monsters with no
// fields set.
Card PlaceFusion(Board& board, Race race) {
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = race});
  fusion.EnableReviveLimit();
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_WARRIOR), 2);
  return fusion;
}

// ---- The Fire Formations

TEST(FireFist, TwoFormationsGiveEachBeastWarrior100AtkApiece) {
  Board board;
  board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  board.Place(me, LOCATION_SZONE, kLock, kFaceup);
  Card warrior = board.Place(me, LOCATION_MZONE, kBeastWarrior);
  Card other = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kBeastWarrior);
  // Both face-up formations add 100 to a base of 1000, giving 1200. The other two monsters stay at
  // 1000, one for being of another race and one for standing on the opponent's side.
  EXPECT_EQ(warrior.GetAttack(), 1200);
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

TEST(FireFist, TheCampGivesASecondNormalSummonForABeastWarrior) {
  Board board;
  board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Card first = board.Place(me, LOCATION_HAND);
  Card warrior = board.Place(me, LOCATION_HAND, kBeastWarrior);
  Card third = board.Place(me, LOCATION_HAND);
  // The ordinary Normal Summon goes to a monster that is no Beast-Warrior. What is left is the
  // Camp's extra one, so the third card is refused for its race and not for lack of a summon.
  board.Summon(first).Resolve();
  EXPECT_FALSE(board.CanSummon(third));
  board.Summon(warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
}

TEST(FireFist, TheLockSilencesTheFaceDownCardItPointsTo) {
  Board board;
  Card lock = board.Place(me, LOCATION_SZONE, kLock);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.PlaceQuick(opponent, TYPE_TRAP);
  // The second set trap makes Choose a real choice. NeverOffering then requires that the chosen
  // trap is not offered for activation while this chain runs, so the silence covers the lock's own
  // activation too.
  board.Activate(lock).Choose(trap).NeverOffering(trap).Resolve();
  EXPECT_TRUE(lock.IsHasCardTarget(trap));
  EXPECT_FALSE(board.CanActivate(trap));
  // The silence lasts as long as the lock stands. Removing it must free the trap again, which a
  // restriction placed on the trap for good would fail.
  board.SendToGrave(me, lock).Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(FireFist, TheLockTakesNothingTurnedFaceUpMeanwhile) {
  Board board;
  Card lock = board.Place(me, LOCATION_SZONE, kLock);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEDOWN});
  // Meanwhile runs between activation and resolution. The card was face-down when the lock was
  // activated but is face-up when it resolves, so no target link may be made.
  board.Activate(lock).Meanwhile([&] { Duel::ChangePosition(spell, POS_FACEUP); }).Resolve();
  EXPECT_FALSE(lock.IsHasCardTarget(spell));
  Card again = board.Place(me, LOCATION_SZONE, kLock);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP);
  // Here it is the lock that leaves before resolving. The trap was a legal pick all along, so its
  // staying usable shows that a lock no longer on the field binds nothing.
  board.Activate(again).Meanwhile([&] { Duel::SendtoHand(again, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(FireFist, TheFusionFormationMayFusionSummonABeastWarrior) {
  Board board;
  Card formation = board.Place(me, LOCATION_HAND, kFusionFormation);
  Card fusion = PlaceFusion(board, RACE_BEASTWARRIOR);
  // One material waits in the hand and one on the field, so the two that the procedure asks for
  // can be found only by drawing on both places.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_MZONE);
  board.Activate(formation).Yes().Choose(fusion).ChooseAny(2).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  // The second copy is a different card placed after the first has resolved, so its refusal shows
  // that the limit goes by name.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFusionFormation)));
}

// With no Beast-Warrior Fusion, or when the player says no, it stands with no effect, and the
// turn's activation is used all the same.
TEST(FireFist, TheFusionFormationMayStandWithoutASummon) {
  for (Race race : {RACE_BEASTWARRIOR, RACE_BEAST}) {
    Board board;
    Card formation = board.Place(me, LOCATION_HAND, kFusionFormation);
    Card fusion = PlaceFusion(board, race);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_MZONE);
    // A Beast-Warrior Fusion can be made, so the question comes up and is answered with No. With a
    // Beast there is nothing to summon and no question, so that script holds no answer.
    if (race == RACE_BEASTWARRIOR) {
      board.Activate(formation).No().Resolve();
    } else {
      board.Activate(formation).Resolve();
    }
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
    EXPECT_TRUE(formation.IsLocation(LOCATION_SZONE) && formation.IsFaceup());
    Card copy = board.Place(me, LOCATION_HAND, kFusionFormation);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(FireFist, TheFusionFormationLeavingTheFieldFaceUpRecoversAFireFist) {
  Board board;
  Card formation = board.Place(me, LOCATION_SZONE, kFusionFormation, kFaceup);
  Card fist = board.Place(me, LOCATION_GRAVE, kFireFist);
  // Two decoys: a Beast-Warrior without the Fire Fist set code, and a card with the formation set
  // code that is no Fire Fist. Offering({fist}) must list neither.
  board.Place(me, LOCATION_GRAVE, kBeastWarrior);
  board.Place(me, LOCATION_GRAVE, kFormationSpell);
  // The watcher can respond only if the effect takes a target, and its response is worth 100 life
  // points. That is how 8000 turning into 8100 proves targeting.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, formation)
      .Trigger(formation)
      .By(me)
      .Offering({fist})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(fist.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
}

TEST(FireFist, TheFusionFormationFromTheHandOrFaceDownRecoversNothing) {
  Board board;
  Card held = board.Place(me, LOCATION_HAND, kFusionFormation);
  Card set = board.Place(me, LOCATION_SZONE, kFusionFormation);
  Card fist = board.Place(me, LOCATION_GRAVE, kFireFist);
  // One call sends both copies, so they are judged in the same event. A legal Fire Fist lies in
  // the graveyard, which leaves their starting places, hand and face-down, as the reason for the
  // silence.
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(held + set, REASON_EFFECT); })
      .NeverOffering(held)
      .NeverOffering(set)
      .Resolve();
  EXPECT_TRUE(fist.IsLocation(LOCATION_GRAVE));
}

// ---- The monsters

TEST(FireFist, TheCubRevivesALevel3FireMonsterInDefenseAndLocksOtherAttackers) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  const Plain kSmall = {.attribute = ATTRIBUTE_FIRE, .level = 3, .defense = 200};
  Card wanted = board.Place(me, LOCATION_GRAVE, kSmall);
  // Each of these three misses by one property: 300 defense where 200 is accepted, level 4 instead
  // of 3, WIND instead of FIRE. Dropping any one check would add a card to the offer below.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 3, .defense = 300});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 4, .defense = 0});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .level = 3, .defense = 0});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card warrior = board.Place(me, LOCATION_MZONE, kBeastWarrior);
  board.Summon(cub).Trigger(cub).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsPosition(POS_FACEUP_DEFENSE));
  // The 2000 attack monster has no Beast-Warrior race and is held back, while the warrior beside
  // it is not. The lock therefore goes by race and not by which monster was revived.
  EXPECT_FALSE(board.CanAttack(attacker));
  EXPECT_TRUE(board.CanAttack(warrior));
}

TEST(FireFist, TheCubSpecialSummonedOrDeclinedRevivesNothing) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card wanted =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 3, .defense = 0});
  // The target is legal in both halves. Here it stays because the cub came by an effect, and
  // further down because the player turned the trigger down after a Normal Summon.
  board.SummonByEffect(cub).NeverOffering(cub).Resolve();
  Card second = board.Place(me, LOCATION_HAND, kCub);
  board.Summon(second).Decline(second).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_GRAVE));
}

TEST(FireFist, TheCubRevivesOnlyAMonsterStillFireAndOncePerTurn) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card wanted =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .level = 3, .defense = 0});
  Card attacker = board.Place(me, LOCATION_MZONE);
  // The target turns WATER after the trigger was activated and before it resolves, so the
  // attribute must be checked again at resolution. A check made at activation alone would revive
  // it.
  board.Summon(cub)
      .Trigger(cub)
      .Meanwhile([&] { board.Affect(wanted, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_WATER); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.CanAttack(attacker));  // no lock without a summon
}

TEST(FireFist, TheCubRevivesOncePerTurnByName) {
  Board board;
  // The Camp is here for its extra Normal Summon. Without it the second cub could not follow in
  // the same turn and the limit by name would go untested.
  board.Place(me, LOCATION_SZONE, kCamp, kFaceup);
  Group cubs = board.Place(me, LOCATION_HAND, kCub) + board.Place(me, LOCATION_HAND, kCub);
  // Two targets, so that small[1] is still a legal one after small[0] has been revived. The second
  // cub then stays silent because of the limit and not for want of a target.
  Group small =
      board.Fill(me, LOCATION_GRAVE, 2, {.attribute = ATTRIBUTE_FIRE, .level = 3, .defense = 0});
  board.Summon(cubs[0]).Option(0).Trigger(cubs[0]).Choose(small[0]).Resolve();
  board.Summon(cubs[1]).NeverOffering(cubs[1]).Resolve();
  EXPECT_TRUE(small[1].IsLocation(LOCATION_GRAVE));
}

TEST(FireFist, TheCubIsSynchroMaterialOnlyForABeastWarrior) {
  Board board;
  Card cub = board.Place(me, LOCATION_MZONE, kCub);
  // The first case spells out std::pair to fix the element type of the list, since a bare braced
  // pair gives the compiler nothing to deduce from; the next one converts to it.
  for (auto [race, allowed] : {std::pair(RACE_BEASTWARRIOR, true), {RACE_WARRIOR, false}}) {
    Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = race});
    EXPECT_EQ(cub.IsCanBeSynchroMaterial(synchro), allowed);
  }
}

TEST(FireFist, TheBoosterStrengthensFireFistsWhileAFaceUpFormationStands) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card fist = board.Place(me, LOCATION_MZONE, kFireFist);
  Card warrior = board.Place(me, LOCATION_MZONE, kBeastWarrior);
  Card formation = board.Place(me, LOCATION_SZONE, kFormationSpell, {.position = POS_FACEDOWN});
  EXPECT_EQ(fist.GetAttack(), 1000);
  // The formation starts face-down and is turned up halfway, so one board gives both readings. The
  // fist goes from 1000 to 1500 attack, while the warrior without the set code stays at 1000.
  Duel::ChangePosition(formation, POS_FACEUP);
  EXPECT_EQ(fist.GetAttack(), 1500);
  EXPECT_EQ(fist.GetDefense(), 1500);
  EXPECT_EQ(booster.GetAttack(), 2100);
  EXPECT_EQ(warrior.GetAttack(), 1000);
}

TEST(FireFist, TheBoosterDestroyedByTheOpponentSetsAFormationSpell) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card spell = board.Place(me, LOCATION_DECK, kFormationSpell);
  // This card has the right set code but the wrong type. Offering({spell}) fails if the search
  // looks at the set code alone.
  board.Place(me, LOCATION_DECK, kFormationTrap);
  board.Destroy(opponent, booster).Trigger(booster).By(me).Offering({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
}

TEST(FireFist, TheBoosterDestroyedInBattleSetsAFormationSpell) {
  // The opponent must be the turn player to declare the attack. The booster's trigger still
  // belongs to me, hence By(me).
  Board board({.turn_player = opponent});
  Card booster = board.Place(me, LOCATION_MZONE, kBooster, {.position = POS_FACEUP_DEFENSE});
  Card spell = board.Place(me, LOCATION_DECK, kFormationSpell);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, booster).Trigger(booster).By(me).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
}

TEST(FireFist, TheBoosterAnswersOnlyTheOpponentsDestructionOfItsOwnCopy) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  board.Place(me, LOCATION_DECK, kFormationSpell);
  board.Destroy(me, booster).NeverOffering(booster).Resolve();
  Card given = board.Place(me, LOCATION_MZONE, kBooster);
  Duel::GetControl(given, opponent);
  board.Destroy(me, given).NeverOffering(given).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_SZONE), 0);
}

TEST(FireFist, TheGeneralSummonsItselfForThreeFaceUpFormations) {
  Board board;
  Card general = board.Place(me, LOCATION_HAND, kGeneral);
  Group three = board.Place(me, LOCATION_SZONE, kFormationSpell, kFaceup) +
                board.Place(me, LOCATION_SZONE, kFormationSpell, kFaceup);
  // Two face-up formations and a face-down one make three cards but not three that count, so the
  // summon is refused until another face-up one arrives.
  Card facedown = board.Place(me, LOCATION_SZONE, kFormationSpell, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanSpecialSummon(general));
  // The third is a trap, which shows that the cost takes either type of formation.
  three = three + board.Place(me, LOCATION_SZONE, kFormationTrap, kFaceup);
  Card trap = board.Place(me, LOCATION_DECK, kFormationTrap);
  board.Place(me, LOCATION_DECK, kFormationSpell);
  board.SpecialSummon(general).Choose(three).Trigger(general).Offering({trap}).Resolve();
  EXPECT_TRUE(general.IsLocation(LOCATION_MZONE));
  // Exactly the three chosen cards were paid. The face-down fourth stays where it was, and the
  // searched trap has joined it in the same zone.
  EXPECT_EQ(Duel::GetMatchingGroup(Own(me, LOCATION_GRAVE)).size(), 3);
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && facedown.IsLocation(LOCATION_SZONE));
}

TEST(FireFist, TheGeneralNeedsAFreeZoneAndSetsOnceAcrossItsSummons) {
  Board board;
  Card general = board.Place(me, LOCATION_HAND, kGeneral);
  // The cost is met in full, so the five monsters filling the zones are the one thing in the way.
  board.Fill(me, LOCATION_SZONE, 3, kFormationSpell, kFaceup);
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanSpecialSummon(general));
  Board other;
  Card g = other.Place(me, LOCATION_HAND, kGeneral);
  Group traps = other.Fill(me, LOCATION_DECK, 2, kFormationTrap);
  Group tributes = other.Fill(me, LOCATION_MZONE, 2);
  other.Summon(g).Choose(tributes).Trigger(g).Choose(traps[0]).Resolve();
  other.SendToHand(me, g).Resolve();
  // The first use came from a Normal Summon with two tributes and this summon comes from an
  // effect, yet both draw on the same use. traps[1] is still in the deck, so there was something
  // left to set.
  other.SummonByEffect(g).NeverOffering(g).Resolve();
  EXPECT_TRUE(traps[1].IsLocation(LOCATION_DECK));
}

TEST(FireFist, TheGeneralGuardsBeastWarriorsFromTheOpponentsTargeting) {
  Board board;
  board.Place(me, LOCATION_MZONE, kGeneral);
  Card warrior = board.Place(me, LOCATION_MZONE, kBeastWarrior);
  Card other = board.Place(me, LOCATION_MZONE);
  Card theirs = board.PlaceTargetWatcher(opponent);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, kFaceup);
  for (auto [source, card, allowed] :
       {std::tuple(theirs, warrior, false), {theirs, other, true}, {mine, warrior, true}}) {
    // This effect is never registered. It serves only to say which card is aiming, and so which
    // player's targeting is being asked about.
    Effect aim = SingleEffect(source, EFFECT_NONE);
    EXPECT_EQ(card.IsCanBeEffectTarget(aim), allowed);
  }
}

TEST(FireFist, TheLinkTakesAMonsterForAFormationWhenItAttacks) {
  Board board;
  // The place matters: from sequence 1 the card points to sequences 0 and 2, and the monster it
  // takes must land in one of those.
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  Card formation = board.Place(me, LOCATION_SZONE, kFormationSpell, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The answers come in order: the formation is the cost, then the opponent's monster is the
  // target, and No settles the question that comes after them.
  board.Attack(link, theirs).Trigger(link).Choose(formation).Choose(theirs).No().Resolve();
  EXPECT_TRUE(formation.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_TRUE(theirs.IsHasEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_TRUE(theirs.GetSequence() == 0 || theirs.GetSequence() == 2);
  // Control is lent for the turn, so ending it must hand the monster back.
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

TEST(FireFist, TheLinkGoneByResolutionTakesNothing) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Place(me, LOCATION_SZONE, kFormationSpell, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The link leaves after its trigger was activated, and the zones that it pointed to go with it.
  // The monster then has nowhere to land and stays with its controller.
  board.Attack(link, theirs)
      .Trigger(link)
      .Meanwhile([&] { Duel::SendtoGrave(link, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

// With both zones that it points to taken, it cannot pay, and its trigger is not offered.
TEST(FireFist, TheLinkTakesNothingWithoutAZoneItPointsTo) {
  Board board;
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  board.Place(me, LOCATION_SZONE, kFormationSpell, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(link, theirs).NeverOffering(link).Resolve();
  // The attack goes on without the trigger and may destroy the monster of 500 attack. Either
  // outcome shows that it was not taken.
  EXPECT_TRUE(theirs.IsControler(opponent) || theirs.IsLocation(LOCATION_GRAVE));
}

TEST(FireFist, TheLinkBesideAFaceUpFireFistCannotBeAttacked) {
  // The guard needs both conditions at once. The second case drops face-up and the third drops the
  // set code, and in each the link can be attacked.
  for (auto [plain, position, guarded] : {std::tuple(kFireFist, POS_FACEUP_ATTACK, true),
                                          {kFireFist, POS_FACEDOWN_DEFENSE, false},
                                          {kBeastWarrior, POS_FACEUP_ATTACK, false}}) {
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
    // Sequence 2 is one of the zones that the link points to from sequence 1.
    board.Place(me, LOCATION_MZONE, plain, {.position = position, .sequence = 2});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Attack targets are read once the opponent's Battle Phase has been reached, so the phase has
    // to come before the check.
    board.ToBattlePhase().Resolve();
    EXPECT_EQ(attacker.GetAttackableTarget().monsters.IsContains(link), !guarded);
  }
}

}  // namespace
