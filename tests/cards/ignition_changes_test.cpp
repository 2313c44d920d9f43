/*
 * Activates monster effects that equip other monsters, change Levels or raise ATK, and checks both
 * what they change and how long it lasts. Most of the setup serves to isolate one rule: Offering
 * fixes which cards may be picked, extra cards are placed so that a refused activation has a
 * single cause, and Meanwhile disturbs the field before the effect resolves. Two EndTurn calls in
 * a row lead back to the same player's turn, which separates limits per turn from lasting ones.
 */
#include "board.h"

namespace {

constexpr Plain kFish = {.race = RACE_FISH};
constexpr Plain kLastingSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

// An opponent's Set Trap that can only answer a card becoming the target of an effect.
Card TargetingAnswer(Board& board) {
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The event ties the Trap to targeting, so a test that responds with it proves that the effect
  // before it targets.
  Activation(trap, EVENT_BECOME_TARGET).Register();
  return trap;
}

// The bonus comes from the printed ATK: the 500 added to the prey is not lent, so 1800 gives 1800
// and not 2300. An unknown printed ATK lends 0.
TEST(IgnitionChanges, AStolenMonsterLendsItsPrintedAttackAndIsSummonedInTheEndPhase) {
  for (int printed : {1800, UNKNOWN_STAT}) {
    Board board;
    Card thief = board.Place(me, LOCATION_MZONE, 16255173);
    Card prey = board.Place(opponent, LOCATION_MZONE, {.attack = printed});
    board.Affect(prey, EFFECT_UPDATE_ATTACK, 500);
    // A second equipped card that is not the prey; the End Phase choice further down must leave it
    // out.
    board.Equip(board.Place(me, LOCATION_SZONE, {}, {.position = POS_FACEUP}), thief);
    board.Place(me, LOCATION_HAND);
    // One card in hand does not pay for the effect, two do, and both are gone afterwards.
    EXPECT_FALSE(board.CanActivate(thief));
    board.Place(me, LOCATION_HAND);
    board.Activate(thief).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_EQ(prey.GetEquipTarget(), thief);
    EXPECT_EQ(thief.GetAttack(), thief.GetBaseAttack() + std::max(printed, 0));
    board.EndTurn().Trigger(thief).Offering({prey}).Resolve();
    EXPECT_TRUE(prey.IsInMainMZone(me));
    // The lent ATK goes as soon as the prey is no longer equipped.
    EXPECT_EQ(thief.GetAttack(), thief.GetBaseAttack());
  }
}

TEST(IgnitionChanges, NothingIsStolenWithoutAFreeSpellZone) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, 16255173);
  board.Place(opponent, LOCATION_MZONE);
  board.Fill(me, LOCATION_HAND, 2);
  // The five Spells fill the five zones; cards to discard and a monster to take are at hand, so
  // the zone is all that is missing.
  board.Fill(me, LOCATION_SZONE, 5, kLastingSpell);
  EXPECT_FALSE(board.CanActivate(thief));
}

TEST(IgnitionChanges, TheEndPhaseSummonMayWaitAndComesOnceATurn) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, 16255173);
  Group prey = board.Fill(opponent, LOCATION_MZONE, 2);
  // Four cards pay for two activations at two cards each.
  board.Fill(me, LOCATION_HAND, 4);
  board.Activate(thief).ChooseAny(2).Choose(prey[0]).Resolve();
  // Two cards and a second target remain, so the refusal comes from the turn limit.
  EXPECT_FALSE(board.CanActivate(thief));
  // The summon is offered in the End Phase of both players' turns; declining it twice leaves the
  // prey equipped and leads back to the thief's own turn.
  for (int i = 0; i < 2; ++i) board.EndTurn().Decline(thief).Resolve();
  EXPECT_EQ(prey[0].GetEquipTarget(), thief);
  board.Activate(thief).ChooseAny(2).Resolve();
  // Two monsters are equipped by now, but one End Phase summons one of them and the other stays.
  board.EndTurn().Trigger(thief).Choose(prey[0]).Resolve();
  EXPECT_TRUE(prey[0].IsLocation(LOCATION_MZONE) && prey[0].IsControler(me));
  EXPECT_EQ(prey[1].GetEquipTarget(), thief);
}

TEST(IgnitionChanges, OnlyOneUnionMonsterIsHeldAtATime) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, 11743119);
  board.Place(opponent, LOCATION_MZONE);
  Group unions = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_EFFECT | TYPE_UNION});
  // The first monster placed opposite is no Union and must not be offered.
  board.Activate(thief).Offering({unions[0], unions[1]}).Choose(unions[0]).Resolve();
  EXPECT_EQ(unions[0].GetEquipTarget(), thief);
  // Back in its own turn the thief has its activation again, so what stops it now is the Union it
  // holds.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(thief));
  EXPECT_FALSE(thief.IsHasEffect(kEquipsOthers));
  board.Destroy(opponent, unions[0]).Resolve();
  EXPECT_TRUE(thief.IsHasEffect(kEquipsOthers));
  // The one Union left needs no Choose. Turned face-down before the effect resolves, it is not
  // equipped.
  board.Activate(thief)
      .Meanwhile([&] { Duel::ChangePosition(unions[1], POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(unions[1].IsLocation(LOCATION_MZONE));
  // Nothing is held and a new target lies ready, yet this turn's activation is already spent.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_UNION});
  EXPECT_FALSE(board.CanActivate(thief));
}

TEST(IgnitionChanges, BanishedTargetsThatFindNoZoneGoToTheGraveyard) {
  Board board;
  Card host = board.Place(me, LOCATION_MZONE, 22842214);
  Group fish = board.Fill(me, LOCATION_REMOVED, 3, kFish);
  // A banished monster that is not declared a Fish, to be left out of the offer.
  board.Place(me, LOCATION_REMOVED);
  // Two of five zones are taken, which leaves three for three Fish. The Spell placed before
  // resolution takes one more, so the player picks two Fish and the third goes to the Graveyard by
  // rule.
  board.Fill(me, LOCATION_SZONE, 2, kLastingSpell);
  board.Activate(host)
      .Offering({fish[0], fish[1], fish[2]})
      .Choose(fish)
      .Meanwhile([&] { board.Place(me, LOCATION_SZONE, kLastingSpell); })
      .Choose({fish[0], fish[2]})
      .Resolve();
  EXPECT_EQ(host.GetEquipCount(), 2);
  EXPECT_TRUE(fish[1].IsLocation(LOCATION_GRAVE) && fish[1].IsReason(REASON_RULE));
  // Two Fish give 1000, the same as a single one does in a later test, so the gain does not grow
  // with their number.
  EXPECT_EQ(host.GetAttack(), host.GetBaseAttack() + 1000);
}

TEST(IgnitionChanges, NoMonsterIsEquippedWithoutAFreeSpellZone) {
  for (Passcode code : {22842214, 11743119}) {
    Board board;
    Card host = board.Place(me, LOCATION_MZONE, code);
    if (code == 22842214) {
      board.Place(me, LOCATION_REMOVED, kFish);
    } else {
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_UNION});
    }
    Group spells = board.Fill(me, LOCATION_SZONE, 5, kLastingSpell);
    EXPECT_FALSE(board.CanActivate(host)) << code;
    // Freeing one zone makes the same activation legal, which shows that the target was valid all
    // along.
    Duel::SendtoGrave(spells[0], REASON_RULE);
    EXPECT_TRUE(board.CanActivate(host)) << code;
  }
}

TEST(IgnitionChanges, BanishedTargetsGoToTheGraveyardWhenTheirHostLeftOrTurnedFacedown) {
  for (bool leaves : {true, false}) {
    Board board;
    Card host = board.Place(me, LOCATION_MZONE, 22842214);
    Card fish = board.Place(me, LOCATION_REMOVED, kFish);
    board.Activate(host)
        .Meanwhile([&] {
          // Either way the host can no longer carry the card, but the banished target is still
          // moved to the Graveyard and does not stay where it was.
          if (leaves) {
            Duel::SendtoHand(host, REASON_EFFECT);
          } else {
            Duel::ChangePosition(host, POS_FACEDOWN_DEFENSE);
          }
        })
        .Resolve();
    EXPECT_TRUE(fish.IsLocation(LOCATION_GRAVE)) << leaves;
    EXPECT_EQ(host.GetEquipCount(), 0) << leaves;
  }
}

TEST(IgnitionChanges, AnEquippedFishIsDestroyedInPlaceOfItsHostWhichEquipsOnlyOnce) {
  Board board;
  Card host = board.Place(me, LOCATION_MZONE, 22842214);
  Card fish = board.Place(me, LOCATION_REMOVED, kFish);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The watcher answers targeting by adding 100 LP to its owner's 8000.
  board.Activate(host).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // the Fish was targeted
  EXPECT_EQ(host.GetAttack(), host.GetBaseAttack() + 1000);
  // The replacement is optional: the host's player is asked and agrees, and the Fish goes in its
  // place.
  board.Destroy(opponent, host).By(me).Yes().Resolve();
  EXPECT_TRUE(host.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fish.IsLocation(LOCATION_GRAVE) && fish.IsReason(REASON_REPLACE));
  EXPECT_EQ(host.GetAttack(), host.GetBaseAttack());
  // A new Fish and free zones are available, and two turns pass, so the refusal shows a limit that
  // does not renew with the turn.
  board.Place(me, LOCATION_REMOVED, kFish);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(host));
}

TEST(IgnitionChanges, AnEquipCardThatIsDestroyedTooSavesNothing) {
  Board board;
  Card host = board.Place(me, LOCATION_MZONE, 22842214);
  Card fish = board.Place(me, LOCATION_REMOVED, kFish);
  board.Activate(host).Resolve();
  // Both cards are destroyed at once, so the Fish cannot stand in for its host, and no question is
  // answered here.
  board.Destroy(opponent, Group::FromCards({host, fish})).Resolve();
  EXPECT_TRUE(host.IsLocation(LOCATION_GRAVE));
}

TEST(IgnitionChanges, TheRevealedLevelOutlastsItsSource) {
  Board board;
  Card source = board.Place(me, LOCATION_MZONE, 10441498);
  board.Fill(me, LOCATION_HAND, 2);
  // Placed between other cards, so that taking it out and putting it back elsewhere would show in
  // the order of the hand.
  Card revealed = board.Place(me, LOCATION_HAND, {.level = 7});
  board.Fill(me, LOCATION_HAND, 2);
  Group hand = Duel::GetFieldGroup(me, LOCATION_HAND);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  // This monster already has the revealed Level 7, so it must be missing from the offer.
  board.Place(opponent, LOCATION_MZONE, {.level = 7});
  board.Activate(source).Choose(revealed).Offering({source, monster}).Choose(monster).Resolve();
  EXPECT_TRUE(board.WasShown(revealed));
  // The reveal leaves the hand in its order.
  EXPECT_EQ(Duel::GetFieldGroup(me, LOCATION_HAND).cards(), hand.cards());
  EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 0);
  EXPECT_FALSE(board.CanActivate(source));  // once per turn
  // With the source gone the Level stays at 7; the end of the turn is what returns it to 4.
  board.Destroy(opponent, source).Resolve();
  EXPECT_EQ(monster.GetLevel(), 7);
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetLevel(), 4);
}

TEST(IgnitionChanges, OnlyYourOwnTributeRecoversAMonster) {
  for (Location place : {LOCATION_HAND, LOCATION_MZONE}) {
    Board board;
    Card source = board.Place(me, LOCATION_MZONE, 10441498);
    Card theirs = board.Place(opponent, place);
    Card mine = board.Place(me, place);
    Card spent = board.Place(me, LOCATION_GRAVE);
    Card answer = TargetingAnswer(board);
    // Something happens after the Tribute, which the trigger does not miss.
    auto tribute = [&](Card c) {
      // The same player tributes in each case, so what decides is whose card is tributed, not who
      // tributes it.
      return board.TributeAmidEffect(me, c, board.Place(opponent, LOCATION_HAND));
    };
    tribute(theirs).NeverOffering(source).Resolve();
    // The answer can only respond to targeting, so it proves that the card to recover is targeted.
    tribute(mine).Trigger(source).Choose(spent).Respond(answer).Resolve();
    EXPECT_TRUE(spent.IsLocation(LOCATION_HAND));
    // Once per turn.
    board.Place(me, LOCATION_GRAVE);
    tribute(board.Place(me, place)).NeverOffering(source).Resolve();
  }
}

TEST(IgnitionChanges, BanishingRaisesTheLevelThatDecidesImmunity) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 1566817);
  Group grave = board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_SPELL});
  // Registers an effect on a new card in the opponent's Graveyard and asks for the immunity
  // directly, with no chain to resolve.
  auto resists = [&](const Plain& plain) {
    Card source = board.Place(opponent, LOCATION_GRAVE, plain);
    return monster.IsImmuneToEffect(Ignition(source, LOCATION_GRAVE).Register());
  };
  EXPECT_TRUE(resists({.level = 6}));
  board.Activate(monster).Choose(grave).Resolve();
  // Level 6 sources were resisted before; now that it is Level 6 itself they get through and Level
  // 7 is needed. An Xyz source is resisted even with Level 1 given, a Spell is not.
  EXPECT_EQ(monster.GetLevel(), 6);
  EXPECT_FALSE(resists({.level = 6}));
  EXPECT_TRUE(resists({.level = 7}));
  EXPECT_TRUE(resists({.type = TYPE_XYZ, .level = 1}));
  EXPECT_FALSE(resists({.type = TYPE_SPELL}));
  // Another card to banish, so that only the turn limit can refuse.
  board.Place(me, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(IgnitionChanges, OtherZombiesBecomeLevelTwoMaterialForZombies) {
  Board board;
  Card source = board.Place(me, LOCATION_MZONE, 21620076);
  Group zombies = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_ZOMBIE});
  // Already Level 2, so it is not offered as a target.
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .level = 2});
  Card zombie = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .race = RACE_ZOMBIE});
  Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
  EXPECT_TRUE(source.IsCode(33420078));
  board.Activate(source)
      .Offering({zombies[0], zombies[1]})
      .Choose(zombies)
      .Inspect([&] { EXPECT_TRUE(Duel::CheckChainTarget(1, source)); })
      .Resolve();
  for (Card changed : zombies) {
    EXPECT_EQ(changed.GetLevel(), 2);
    EXPECT_TRUE(changed.IsCanBeSynchroMaterial(zombie));
    EXPECT_FALSE(changed.IsCanBeSynchroMaterial(warrior));
  }
  // A Zombie of another Level would be a legal target, which leaves the turn limit as the reason.
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  EXPECT_FALSE(board.CanActivate(source));
}

TEST(IgnitionChanges, LevelThreeIsTakenOnlyFromAnotherLevel) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 23168060);
  Effect three = board.Affect(monster, EFFECT_CHANGE_LEVEL, 3);
  EXPECT_FALSE(board.CanActivate(monster));
  // Without the borrowed Level 3 it is back at another Level and may activate.
  three.Reset();
  board.Activate(monster).Resolve();
  EXPECT_EQ(monster.GetLevel(), 3);
  // One more Level makes it 4, so the Level no longer forbids it, but the turn's activation is
  // used.
  board.Affect(monster, EFFECT_UPDATE_LEVEL, 1);
  ASSERT_EQ(monster.GetLevel(), 4);
  EXPECT_FALSE(board.CanActivate(monster));

  // Turned face-down before it resolves, it stays at its own Level.
  Card turned = board.Place(me, LOCATION_MZONE, 23168060);
  board.Activate(turned)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, turned, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(turned.GetLevel(), turned.GetOriginalLevel());
}

TEST(IgnitionChanges, DoubledAttackEndsInDestruction) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 23289281);
  board.Affect(monster, EFFECT_UPDATE_ATTACK, 300);
  board.Activate(monster).Resolve();
  // The earlier 300 is not kept: a base of B becomes 2B, neither 2B + 300 nor 2(B + 300).
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() * 2);
  EXPECT_FALSE(board.CanActivate(monster));
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && monster.IsReason(REASON_DESTROY));
}

TEST(IgnitionChanges, TheDoubledMonsterEscapesDestructionByLeaving) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 23289281);
  board.Activate(monster).Resolve();
  // It leaves while the End Phase destruction is waiting to resolve, so there is nothing left to
  // destroy.
  board.EndTurn().Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
}

TEST(IgnitionChanges, EachTributeAddsAttackForTheTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 25109950);
  Group others = board.Fill(me, LOCATION_MZONE, 2);
  // There is no turn limit here: two Tributes at 700 each give 1400, and the effect stops when no
  // other monster is left.
  for (Card other : others) board.Activate(monster).Choose(other).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 1400);
  EXPECT_FALSE(board.CanActivate(monster));
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack());
}

TEST(IgnitionChanges, ACostGivesNothingToAMonsterTurnedFacedown) {
  // The Tribute raises ATK, the banishment the Level.
  for (Passcode code : {25109950, 1566817}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // One effect tributes from the field, the other banishes from the Graveyard, so the cost has
    // to lie in a different place.
    Card other = board.Place(me, code == 25109950 ? LOCATION_MZONE : LOCATION_GRAVE);
    int level = monster.GetLevel();
    board.Activate(monster)
        .Choose(other)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(other.IsReason(REASON_COST)) << code;
    // Turning it up again brings out anything that had been applied while it was face-down.
    board.ChangePosition(opponent, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack()) << code;
    EXPECT_EQ(monster.GetLevel(), level) << code;
  }
}

TEST(IgnitionChanges, CountersOnBothSidesAddAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 24661486);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Fill(me, LOCATION_HAND, 2);
  Card spell = board.Place(me, LOCATION_SZONE, kLastingSpell, {.position = POS_FACEUP});
  board.Activate(monster)
      .ChooseAny()
      .Offering({monster, theirs})
      .Choose(theirs)
      .Inspect([&] { EXPECT_TRUE(Duel::CheckChainTarget(1, spell)); })
      .Resolve();
  board.Activate(monster).Choose(monster).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 600);
  // The gain follows what is on the field: losing the opponent's monster takes its 300 back and
  // leaves the 300 from the monster itself.
  board.Destroy(me, theirs).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetBaseAttack() + 300);
}

}  // namespace
