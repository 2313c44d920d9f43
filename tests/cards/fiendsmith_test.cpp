/*
 * Google Test cases for a set of related cards: a Fusion Monster, a Link Monster, a Trap and a
 * monster that sends or revives others of the set. Each test fills a Board with fitting cards and
 * decoys that miss one condition, scripts activations, triggers and choices in order, and checks
 * where the cards end up after Resolve. Where no choice is scripted, the decoys show that a single
 * card qualified. Several tests end with a second copy, to check the limit of one use per turn,
 * and the fusion cases rely on helpers for materials and spells from the included board.
 */
#include "fusion_board.h"

namespace {

constexpr Passcode kFusion = 11464648, kLink = 2463794, kTrap = 26434972, kMiller = 28803166;
// Has the attribute and race but no set code, so it separates effects that ask for a LIGHT Fiend
// from those that ask for the set.
const Plain kLightFiend = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FIEND};
const Plain kFiendsmith = {
    .setcodes = {SET_FIENDSMITH}, .attribute = ATTRIBUTE_LIGHT, .race = RACE_FIEND};
const Plain kFiendsmithFusion = {.type = TYPE_MONSTER | TYPE_FUSION,
                                 .setcodes = {SET_FIENDSMITH},
                                 .attribute = ATTRIBUTE_LIGHT,
                                 .race = RACE_FIEND};
// Level holds the Link Rating here, as in the other Link Monsters of these tests.
const Plain kFiendsmithLink = {.type = TYPE_MONSTER | TYPE_LINK,
                               .setcodes = {SET_FIENDSMITH},
                               .level = 1,
                               .markers = LINK_MARKER_BOTTOM};

TEST(Fiendsmith, TheFusionTakesItsMaterials) {
  // The last value of a row says whether the materials are accepted. One must belong to the set
  // and the other be a Fusion or Link Monster: two Fusion Monsters outside the set fail, and so
  // does a partner of the set that is neither.
  ExpectMaterials({
      {kFusion,
       {{.card = kFiendsmithFusion, .place = LOCATION_MZONE},
        {.card = {.type = TYPE_MONSTER | TYPE_LINK, .level = 1}, .place = LOCATION_MZONE}},
       true},
      {kFusion,
       {{.card = kFiendsmithFusion, .place = LOCATION_MZONE},
        {.card = {.type = TYPE_MONSTER | TYPE_FUSION}, .place = LOCATION_MZONE}},
       true},
      {kFusion,
       {{.card = {.type = TYPE_MONSTER | TYPE_FUSION}, .place = LOCATION_MZONE},
        {.card = {.type = TYPE_MONSTER | TYPE_FUSION}, .place = LOCATION_MZONE}},
       false},
      {kFusion,
       {{.card = kFiendsmithFusion, .place = LOCATION_MZONE}, {.card = kFiendsmith}},
       false},
  });
}

// Immune to other cards' effects only while a face-up Fiendsmith Equip Spell is equipped to it.
TEST(Fiendsmith, TheFusionIsUnaffectedWhileEquipped) {
  // The second Equip Spell differs only in having no set code, and with it the monster is
  // destroyed.
  for (Plain equip : {Plain{.type = TYPE_SPELL | TYPE_EQUIP, .setcodes = {SET_FIENDSMITH}},
                      Plain{.type = TYPE_SPELL | TYPE_EQUIP}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    board.Equip(board.Place(me, LOCATION_SZONE, equip), fusion);
    board.Destroy(opponent, fusion).Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), !equip.setcodes.empty());
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Equip(board.Place(me, LOCATION_SZONE,
                          {.type = TYPE_SPELL | TYPE_EQUIP, .setcodes = {SET_FIENDSMITH}}),
              fusion);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_FIENDSMITH}});
  // The effect is built by hand, so that the destruction comes from a card of the set and not from
  // the Board itself.
  Activation(spell)
      .SetOperation([fusion](const Call&) { Duel::Destroy(fusion, REASON_EFFECT); })
      .Register();
  // Once destroyed, the monster offers its own recovery from the Graveyard; it is declined so that
  // it stays where the check looks.
  board.Activate(spell).Decline(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));  // a Fiendsmith card's effect reaches it
}

TEST(Fiendsmith, TheFusionSendsALightFiendWhenFusionSummoned) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card sent = board.Place(me, LOCATION_DECK, kLightFiend);
  Card extra = board.Place(me, LOCATION_EXTRA, kLightFiend);
  // A DARK Fiend must not turn up in the offer below.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  Card discarded = board.Place(me, LOCATION_HAND);
  Group materials = board.Place(me, LOCATION_MZONE, kFiendsmithFusion) +
                    board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_FUSION});
  // The script follows the effect's order: materials, the offered trigger, the discard as its
  // price, then the card to send. The offer spans both the Deck and the Extra Deck.
  board.Activate(PlaceWideFusionSpell(board))
      .Choose(materials)
      .Trigger(fusion)
      .Choose(discarded)
      .Offering({sent, extra})
      .Choose(sent)
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && sent.IsLocation(LOCATION_GRAVE));
}

TEST(Fiendsmith, TheFusionsSendWaitsForTheFusionEffectToEnd) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card sent = board.Place(me, LOCATION_EXTRA, kLightFiend);
  board.Place(me, LOCATION_DECK);
  Card discarded = board.Place(me, LOCATION_HAND);
  Group materials = board.Place(me, LOCATION_MZONE, kFiendsmithFusion) +
                    board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_FUSION});
  // This spell goes on to draw after the summon, so the summon is not the last thing to happen.
  // The trigger must still be offered once the whole effect is over.
  board.Activate(PlaceFusionSpellThatDrawsAfter(board))
      .Choose(materials)
      .Trigger(fusion)
      .Choose(discarded)
      .Choose(sent)
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

TEST(Fiendsmith, TheFusionNeedsACardToDiscardAndAFusionSummon) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(me, LOCATION_DECK, kLightFiend);
  // Neither condition is met: the hand is empty, and this is no Fusion Summon. The two ignore
  // settings are what let the monster leave the Extra Deck this way.
  board.SummonByEffect(fusion, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(fusion)
      .Resolve();
}

// However it reached the Graveyard; never itself, and face-up banished cards too.
TEST(Fiendsmith, TheFusionRecoversAnotherFiendsmithCard) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  // Face-down, it cannot be known as a card of the set, so the offer below must leave it out.
  board.Place(me, LOCATION_REMOVED, kFiendsmith, {.position = POS_FACEDOWN});
  Card banished = board.Place(me, LOCATION_REMOVED, kFiendsmith);
  board.SendToGrave(me, fusion).Trigger(fusion).Offering({banished}).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND) && fusion.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_MZONE, kFusion);
  // A fitting card is in the Graveyard, so the missing offer is not for want of a target.
  board.Place(me, LOCATION_GRAVE, kFiendsmith);
  board.SendToGrave(me, second).NeverOffering(second).Resolve();  // once per turn
}

TEST(Fiendsmith, TheFusionsRecoveryTargetsAndWaitsForTheEffectThatSentIt) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card banished = board.Place(me, LOCATION_REMOVED, kFiendsmith);
  Card after = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The monster is destroyed in the middle of an effect that goes on afterwards, and the recovery
  // is still offered when that effect ends.
  board.DestroyAmidEffect(opponent, fusion, after)
      .Trigger(fusion)
      .Choose(banished)
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  // The 100 comes from the watcher, which could answer because the banished card was chosen as a
  // target.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it was targeted
}

TEST(Fiendsmith, TheLinkTributesItselfForAFiendsmithInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card called = board.Place(me, LOCATION_DECK, kFiendsmith);
  board.Place(me, LOCATION_HAND, kLightFiend);
  // The opponent's empty effect is there to give me something to respond to in their Main Phase.
  // The number 0 picks the first of the card's effects. No choice is scripted, since the monster
  // in the hand lacks the set code.
  board.Do(opponent, {}).By(me).Respond(link, 0).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE) && called.IsLocation(LOCATION_MZONE));
  board.ToBattlePhase().Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_DECK, kFiendsmith);
  // The Deck holds a fitting monster again, yet in the Battle Phase of the same turn the second
  // copy cannot be activated.
  EXPECT_FALSE(board.CanActivate(second, 0));
}

// It equips itself from the field or the Graveyard to a face-up non-Link LIGHT Fiend: 600 ATK.
TEST(Fiendsmith, TheLinkEquipsItselfToALightFiend) {
  for (Location from : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card link = board.Place(me, from, kLink);
    Card fiend = board.Place(me, LOCATION_MZONE, kLightFiend);
    // Three decoys, each failing one condition: this one is a Link Monster, the next is face-down,
    // and the last is not LIGHT. The effect is left with a single target.
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_MONSTER | TYPE_LINK,
                 .attribute = ATTRIBUTE_LIGHT,
                 .race = RACE_FIEND,
                 .level = 1,
                 .markers = LINK_MARKER_TOP});
    board.Place(me, LOCATION_MZONE, kLightFiend, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
    board.Activate(link, 1).Resolve();
    EXPECT_EQ(link.GetEquipTarget(), fiend);
    // 1000 + 600 from the Link Monster now equipped.
    EXPECT_EQ(fiend.GetAttack(), 1600);
    // The same target is still there, so the refusal comes from the limit of one use per turn,
    // which holds across copies.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kLink), 1));
  }
}

TEST(Fiendsmith, TheLinkStaysWhereItWentBeforeItsEquip) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLink);
  Card fiend = board.Place(me, LOCATION_MZONE, kLightFiend);
  // The card leaves the Graveyard while its link waits. It must not be fetched from its new place,
  // so it stays banished and the target keeps its 1000.
  board.Activate(link, 1)
      .Meanwhile([&] { Duel::Remove(link, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(fiend.GetAttack(), 1000);
}

// Its target gone, it goes from the field to the Graveyard, and from the Graveyard nowhere.
TEST(Fiendsmith, TheLinkFallsWhenItsEquipFails) {
  for (Location from : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card link = board.Place(me, from, kLink);
    Card fiend = board.Place(me, LOCATION_MZONE, kLightFiend);
    // The target returns to the hand before the link resolves, so there is nothing to equip to.
    board.Activate(link, 1).Meanwhile([&] { Duel::SendtoHand(fiend, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  }
}

// Once per player per turn: a second copy resolving in the same chain does nothing.
TEST(Fiendsmith, TheTrapShieldsLightFiendsAndHalvesBattleDamage) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  Card fiend = board.Place(me, LOCATION_MZONE, kLightFiend);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The second copy is the later link and resolves first, using up the effect; the first then
  // resolves without result. Both still go to the Graveyard as used Traps.
  board.Do(opponent, {}).By(me).Respond(first).Respond(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  board.Attack(attacker, fiend).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  // 3000 - 1000 = 2000, halved to 1000. Had both copies counted, a second halving would have left
  // 500.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
}

TEST(Fiendsmith, TheTrapLeavesOtherMonstersToBattle) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // A Fiend of the wrong attribute gets no protection from battle.
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  board.Do(opponent, {}).By(me).Respond(trap).Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), dark).Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  // The halving is for the player, not the monster, so it applies although the monster is
  // destroyed.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
}

// From the field only, with monsters equipped to a Fiendsmith monster; never from the hand.
TEST(Fiendsmith, TheTrapFusesFromTheGraveyard) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FIENDSMITH}});
  // Gives the plain Fusion Monster a recipe of two Fiends, without which nothing could be summoned
  // with it.
  Fusion::AddProcMix(fusion, {material::OfRace(RACE_FIEND), material::OfRace(RACE_FIEND)});
  Card holder = board.Place(me, LOCATION_MZONE, kFiendsmith);
  Card equipped = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  // Equipping takes place inside a resolving effect. A monster has no equip rule of its own, so
  // after Equip the card is also tied to its holder.
  board
      .Do(me,
          [&](const Call&) {
            Duel::Equip(me, equipped, holder);
            step::LimitEquipTo(equipped, holder);
          })
      .Resolve();
  // A third Fiend that would suit the recipe but lies in the hand, where the Trap must not reach.
  board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  // One material stands in a Monster Zone and the other is equipped to a monster of the set; the
  // Trap itself is banished from the Graveyard.
  board.Activate(trap).Choose(holder + equipped).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && fusion.IsFusionSummoned());
}

TEST(Fiendsmith, TheTrapFusesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kTrap);
  Card second = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FIENDSMITH}});
  Fusion::AddProcMixN(fusion, material::OfRace(RACE_FIEND), 2);
  // A second Fusion Monster and four Fiends leave everything needed for another summon, so the
  // refusal at the end can only be due to the limit by name.
  Fusion::AddProcMixN(
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FIENDSMITH}}),
      material::OfRace(RACE_FIEND), 2);
  board.Fill(me, LOCATION_MZONE, 4, {.race = RACE_FIEND});
  board.Activate(first).Choose(fusion).ChooseAny(2).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Fiendsmith, TheTrapTakesNoMaterialFromTheHand) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card fusion = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FIENDSMITH}});
  Fusion::AddProcMix(fusion, {material::OfRace(RACE_FIEND), material::OfRace(RACE_FIEND)});
  // One Fiend on the field and one in the hand would make the two required if the hand counted. As
  // it does not, the Trap cannot even be activated.
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(Fiendsmith, TheMillerSendsAFiendsmithOnEitherSummonOncePerTurn) {
  Board board;
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  // Another copy of the same card is in the Deck but is no candidate, which is why the send needs
  // no choice.
  board.Place(me, LOCATION_DECK, kMiller);
  Card sent = board.Place(me, LOCATION_DECK, kFiendsmith);
  board.Summon(miller).Trigger(miller).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // Puts a new target in the Deck, so that the Special Summon of the second copy finds no offer
  // just because the turn's use is spent.
  board.Place(me, LOCATION_DECK, kFiendsmith);
  Card second = board.Place(me, LOCATION_HAND, kMiller);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(Fiendsmith, TheMillerRevivesAFiendsmithLinkInTheOpponentsTurn) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card miller = board.Place(me, LOCATION_GRAVE, kMiller);
    Card link = board.Place(me, LOCATION_GRAVE, kFiendsmithLink);
    // A second Link Monster makes the choice below a real one, while the plain monster of the set
    // after it does not qualify.
    board.Place(me, LOCATION_GRAVE, kFiendsmithLink);
    board.Place(me, LOCATION_GRAVE, kFiendsmith);
    // With the same Graveyard in my own turn the effect is refused, so it is the turn that
    // decides.
    if (turn == me) {
      EXPECT_FALSE(board.CanActivate(miller, 1));
      continue;
    }
    board.Fill(opponent, LOCATION_MZONE, 5);  // only my own zones count
    board.Do(opponent, {}).By(me).Respond(miller, 1).Choose(link).Resolve();
    EXPECT_TRUE(miller.IsLocation(LOCATION_DECK) && link.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kMiller), 1));  // once a turn
  }
}

TEST(Fiendsmith, TheMillerSummonsNothingUnlessItIsShuffledIn) {
  Board board({.turn_player = opponent});
  Card miller = board.Place(me, LOCATION_GRAVE, kMiller);
  Card link = board.Place(me, LOCATION_GRAVE, kFiendsmithLink);
  // The card is banished before its effect resolves and cannot go back into the Deck. The summon
  // depends on that step, so the Link Monster stays in the Graveyard.
  board.Do(opponent, {})
      .By(me)
      .Respond(miller, 1)
      .Meanwhile([&] { Duel::Remove(miller, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
}

}  // namespace
