#include "fusion_board.h"

namespace {

// kNamedMaterial is the card the Destroyer asks for beside a Fluffal, and kBorrowedName is the
// code the draw Spell answers to on the field and in the Graveyard.
constexpr Passcode kDestroyer = 10383554, kRepeater = 11039171, kDrawer = 13241004,
                   kDrawSpell = 18138630, kPolyReturner = 2729285, kReviver = 28039390,
                   kImp = 29280589, kRisingImp = 30068120, kNamedMaterial = 34688023,
                   kBorrowedName = 70245411;
// These three set an archetype and nothing else, so a card that accepts one of them is matching by
// archetype and not by name.
const Plain kFluffal = {.setcodes = {SET_FLUFFAL}};
const Plain kEdgeImp = {.setcodes = {SET_EDGE_IMP}};
const Plain kFrightfur = {.setcodes = {SET_FRIGHTFUR}};

// Its materials come from my hand and field and go to the Graveyard.
Card PlaceFusionSpell(Board& board) {
  // The Spell starts in the hand but leaves it when activated, so the tests that expect an empty
  // hand afterwards need no allowance for it.
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

// A Frightfur Fusion monster of 1 Edge Imp monster + 1 Fluffal monster, in my Extra Deck.
Card PlaceFrightfurFusion(Board& board, std::vector<Archetype> setcodes = {SET_FRIGHTFUR}) {
  // The setcodes argument changes the monster's own archetype and leaves its materials alone, so a
  // test can summon a Fusion monster that is not a Frightfur from the same two cards.
  Card fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = setcodes});
  // Matching by archetype lets a real card under test stand in for either material, with a plain
  // card as the other.
  Fusion::AddProcMix(fusion,
                     {material::OfArchetype(SET_EDGE_IMP), material::OfArchetype(SET_FLUFFAL)});
  return fusion;
}

TEST(Fluffal, TheFusionMonstersTakeTheirMaterials) {
  // The flag says whether the listed cards form a complete set of materials. The Destroyer needs a
  // Fluffal beside its named card, so an Edge Imp there fails. The Repeater takes one or more
  // Fluffals but insists on kRisingImp itself, so a plain Edge Imp fails.
  ExpectMaterials({
      {kDestroyer, {{.card = {.code = kNamedMaterial}}, {.card = kFluffal}}, true},
      {kDestroyer, {{.card = {.code = kNamedMaterial}}, {.card = kEdgeImp}}, false},
      {kRepeater, {{.card = {.code = kRisingImp}}, {.card = kFluffal}}, true},
      {kRepeater, {{.card = {.code = kRisingImp}}, {.card = kFluffal}, {.card = kFluffal}}, true},
      {kRepeater, {{.card = kEdgeImp}, {.card = kFluffal}}, false},
  });
}

TEST(Fluffal, TheFusionMonstersCannotBeRevived) {
  for (Passcode fusion : {kDestroyer, kRepeater}) {
    Board board;
    board.Place(me, LOCATION_GRAVE, fusion);
    // A later test has the same Spell accept a plain Frightfur from the Graveyard, so the refusal
    // here comes from the Fusion monsters themselves.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kReviver)));
  }
}

// The damage is the printed ATK, however the ATK has changed, and none for a negative one.
TEST(Fluffal, TheDestroyerBurnsForThePrintedAttack) {
  for (auto [printed, damage] : {std::pair(2000, 2000), {-2, 0}}) {
    Board board;
    Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = printed});
    // The extra 500 tells printed from current ATK: a printed 2000 must leave the opponent at
    // 6000, where the current 2500 would leave 5500.
    board.Affect(foe, EFFECT_UPDATE_ATTACK, 500);
    board.Activate(destroyer).Resolve();
    EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
    EXPECT_TRUE(destroyer.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
  }
}

TEST(Fluffal, TheDestroyerIsUsedOncePerTurnAndNeedsAFaceupTarget) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kDestroyer);
  Card second = board.Place(me, LOCATION_MZONE, kDestroyer);
  // A face-down monster is the opponent's only one at this point, so the Destroyer has nothing it
  // may target.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(first));
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // This second face-up monster stays on the field, so a lack of targets cannot explain the
  // refusal at the end.
  board.Place(opponent, LOCATION_MZONE);
  // The target goes back to the hand before the effect resolves. Nothing is destroyed and no
  // damage follows, yet the activation still counts as the use for this turn.
  board.Activate(first)
      .Choose(foe)
      .Meanwhile([&] { Duel::SendtoHand(foe, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // This is the other copy, which has done nothing yet, so the limit is shared by name and not
  // kept for each card.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Fluffal, TheDestroyerCannotBeUsedAfterAttackingDirectly) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
  board.Attack(destroyer).Resolve();
  board.ToMainPhase2().Resolve();
  // The monster arrives only after the battle. Placed earlier, it would keep the attack from being
  // direct; left out, the Destroyer would be refused for want of a target.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(destroyer));
}

// One attack for each material: 2 materials give one more, 4 materials three more.
TEST(Fluffal, TheRepeaterAttacksOnceForEachMaterial) {
  for (int fluffals : {1, 3}) {
    Board board;
    Card repeater = board.Place(me, LOCATION_EXTRA, kRepeater);
    // The named Edge Imp counts as a material too, so adding 1 or 3 Fluffals gives 2 or 4
    // materials.
    Group materials = board.Place(me, LOCATION_HAND, kRisingImp);
    for (int i = 0; i < fluffals; ++i) materials.AddCard(board.Place(me, LOCATION_HAND, kFluffal));
    board.Activate(PlaceWideFusionSpell(board)).Choose(materials).Resolve();
    // The starting 8000 would not last: four attacks of 2800 deal 11200, which leaves 8800 of
    // these 20000.
    Duel::SetLP(opponent, 20000);
    for (int i = 0; i < fluffals + 1; ++i) board.Attack(repeater).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 20000 - 2800 * (fluffals + 1));
    // The loop proves that there are enough attacks, and this proves that there is not one too
    // many.
    EXPECT_FALSE(board.CanAttack(repeater));
  }
}

TEST(Fluffal, TheDrawerSummonsAnotherFluffalOnceWhileOnTheField) {
  // The hand holds one candidate in each case: a Fluffal of another name is accepted, while a card
  // with the Drawer's own code and an Edge Imp are not.
  for (auto [plain, offered] :
       {std::pair(kFluffal, true), {Plain{.code = kDrawer}, false}, {kEdgeImp, false}}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    Card other = board.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(board.CanActivate(drawer), offered);
    if (!offered) continue;
    board.Activate(drawer).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsControler(me));
    // A new Fluffal is in hand and two turn ends lead back to my turn, where a once per turn limit
    // would have been renewed. The refusal shows that the single use lasts for as long as the
    // Drawer stays on the field.
    board.Place(me, LOCATION_HAND, kFluffal);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_FALSE(board.CanActivate(drawer));
  }
}

TEST(Fluffal, TheDrawerLetsItsPlayerChoose) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  // The second candidate makes the choice real; with a single one, as in the test above, no Choose
  // is scripted.
  board.Place(me, LOCATION_HAND, kFluffal);
  Card chosen = board.Place(me, LOCATION_HAND, kFluffal);
  board.Activate(drawer).Choose(chosen).Resolve();
  EXPECT_TRUE(chosen.IsLocation(LOCATION_MZONE));
}

// It draws only as material of a monster whose printed name is Frightfur.
TEST(Fluffal, TheDrawerDrawsForAFrightfurFusion) {
  for (auto [setcodes, draws] : {std::pair(std::vector<Archetype>{SET_FRIGHTFUR}, true),
                                 {std::vector<Archetype>{SET_FLUFFAL}, false}}) {
    Board board;
    PlaceFrightfurFusion(board, setcodes);
    Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
    Group materials = drawer + board.Place(me, LOCATION_HAND, kEdgeImp);
    Play play = board.Activate(PlaceFusionSpell(board)).Choose(materials);
    if (!draws) {
      play.Resolve();
      // Both materials and the Spell have left the hand, so any card found here would have been
      // drawn.
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
      continue;
    }
    // The two cards are noted while they still lie on the Deck, because after the draw they could
    // no longer be found by position. The topmost is to be kept and the one below it discarded.
    Group top = Duel::GetDecktopGroup(me, 2);
    Card kept = Duel::GetDecktopGroup(me, 1).GetFirst();
    Card discarded = top.Filter([kept](Card c) { return c != kept; }).GetFirst();
    play.Trigger(drawer).Choose(discarded).Resolve();
    EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
    // The reason is checked as well as the place, since a card merely sent to the Graveyard would
    // also be found there.
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
  }
}

TEST(Fluffal, TheDrawerMayBeDeclinedAndIgnoresOtherSummons) {
  Board board;
  PlaceFrightfurFusion(board);
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Group materials = drawer + board.Place(me, LOCATION_HAND, kEdgeImp);
  // Declining must leave the hand at 0; drawing two and discarding one would leave 1.
  board.Activate(PlaceFusionSpell(board)).Choose(materials).Decline(drawer).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Fluffal, ThePolymerizationComesBackFromAFusionSummon) {
  Board board;
  PlaceFrightfurFusion(board);
  Card returner = board.Place(me, LOCATION_HAND, kPolyReturner);
  Card poly = board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  // A Spell of another name lies beside the Polymerization. No choice is scripted for the return,
  // so this one must not count as a candidate.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // The watcher's answer is worth 100 Life Points to the opponent, so 8100 below shows that the
  // effect took a target.
  Card watcher = board.PlaceTargetWatcher(opponent);
  Group materials = returner + board.Place(me, LOCATION_HAND, kEdgeImp);
  board.Activate(PlaceFusionSpell(board))
      .Choose(materials)
      .Trigger(returner)
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it was targeted
  // Everything a second use needs is set up again: a Fusion monster, a Polymerization in the
  // Graveyard and a fresh copy used as material. That leaves the once per turn limit, shared
  // between copies, as the reason why no offer comes.
  PlaceFrightfurFusion(board);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  Card second = board.Place(me, LOCATION_HAND, kPolyReturner);
  Group more = second + board.Place(me, LOCATION_HAND, kEdgeImp);
  board.Activate(PlaceFusionSpell(board)).Choose(more).NeverOffering(second).Resolve();
}

TEST(Fluffal, ThePolymerizationReturnerWaitsForTheFusionEffectToEnd) {
  Board board;
  PlaceFrightfurFusion(board);
  // This gives the Fusion Spell a card to draw after its summon.
  board.Place(me, LOCATION_DECK);
  Card returner = board.Place(me, LOCATION_HAND, kPolyReturner);
  Card poly = board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  Group materials = returner + board.Place(me, LOCATION_HAND, kEdgeImp);
  // With a draw following the summon, becoming material is no longer the latest event when the
  // Spell finishes. The returner must be offered all the same, once the whole effect is over.
  board.Activate(PlaceFusionSpellThatDrawsAfter(board))
      .Choose(materials)
      .Trigger(returner)
      .Resolve();
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
}

TEST(Fluffal, ThePolymerizationReturnerIgnoresOtherMaterialUses) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kPolyReturner);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  // A Level 5 monster needs one Tribute for its Normal Summon, so the returner becomes material
  // without any Fusion Summon.
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Summon(big).Choose(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
  // The summoned monster has left the hand, so a count of 0 means that the Polymerization stayed
  // in the Graveyard.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Fluffal, TheDrawSpellBearsAnotherNameInTheZoneAndGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell, {.position = POS_FACEUP});
  EXPECT_TRUE(spell.IsCode(kBorrowedName));
  // Passing through the hand between the two places shows that the borrowed name is dropped there
  // and taken up again, not simply kept.
  Duel::SendtoHand(spell, REASON_EFFECT);
  EXPECT_FALSE(spell.IsCode(kBorrowedName));
  Duel::SendtoGrave(spell, REASON_EFFECT);
  EXPECT_TRUE(spell.IsCode(kBorrowedName));
}

TEST(Fluffal, TheDrawSpellDestroysACardWhenItDrawsAnEdgeImp) {
  // On the opponent's turn the Spell is used as an answer, so the play below opens with an empty
  // effect of the opponent to respond to.
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell, {.position = POS_FACEUP});
  Card fodder = board.Place(me, LOCATION_HAND);
  // The test relies on this being the next card drawn.
  Card imp = board.Place(me, LOCATION_DECK, kEdgeImp);
  Card foe = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The prompts follow the effect: fodder is discarded, the Edge Imp is drawn and shown, Yes
  // accepts the destruction and foe is picked for it.
  board.Do(opponent, {}).Respond(spell).Choose(fodder).Yes().Choose(foe).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(imp.IsLocation(LOCATION_HAND) && board.WasShown(imp, opponent));
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  // The drawn Edge Imp could be discarded for another use, so an empty hand is not what stops it.
  EXPECT_FALSE(board.CanActivate(spell));
}

// Any other card drawn puts a card of the hand on the top or the bottom of the Deck.
TEST(Fluffal, TheDrawSpellReturnsACardOtherwise) {
  for (int place : {0, 1}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell, {.position = POS_FACEUP});
    Card fodder = board.Place(me, LOCATION_HAND);
    // After the discard and the draw, this card and the drawn one are both in hand, so there is a
    // choice of which to return.
    Card kept = board.Place(me, LOCATION_HAND);
    Card drawn = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Activate(spell).Choose(fodder).Choose(drawn).Option(place).Resolve();
    EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
    Group deck = Duel::GetFieldGroup(me, LOCATION_DECK);
    // Sequences count up from the bottom of the Deck: in a Deck of n cards the top one has n - 1
    // and the bottom one 0. Option 0 is the top and option 1 the bottom.
    EXPECT_EQ(drawn.GetSequence(), place == 0 ? deck.size() - 1 : 0);
  }
}

TEST(Fluffal, TheDrawSpellNeedsAnotherCardToDiscard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(Fluffal, TheDrawSpellDrawsNothingOnceItLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND);
  // The only other hand card pays the discard and the Spell itself returns to the hand, which
  // makes 1. A draw would make it 2.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(spell, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// From anywhere, sent to the Graveyard: the opponent's face-up monster's ATK is halved.
TEST(Fluffal, TheDrawSpellHalvesAnOpposingMonsterFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // My own face-up monster is no legal target, so foe is the only one and no choice is scripted.
  board.Place(me, LOCATION_MZONE);
  board.SendToGrave(me, spell).Trigger(spell).Resolve();
  EXPECT_EQ(foe.GetAttack(), 750);
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetAttack(), 1500);
}

TEST(Fluffal, TheDrawSpellTargetsAndWaitsForTheEffectThatSentIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawSpell);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card after = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The Spell is destroyed partway through an effect of the opponent, not at its end. The trigger
  // has to wait for that effect to finish and must still be offered then.
  board.DestroyAmidEffect(opponent, spell, after)
      .Trigger(spell)
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(foe.GetAttack(), 750);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it was targeted
}

TEST(Fluffal, TheDrawSpellHalvesNothingFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.SendToGrave(me, spell)
      .Trigger(spell)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again, the monster would show 750 if the halving had been applied while it was
  // face-down.
  Duel::ChangePosition(foe, POS_FACEUP_ATTACK);
  EXPECT_EQ(foe.GetAttack(), 1500);
}

TEST(Fluffal, TheReviverSummonsAFrightfurAndReturnsABanishedFluffal) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver);
  Card frightfur = board.Place(me, LOCATION_GRAVE, kFrightfur);
  board.Place(me, LOCATION_GRAVE, kFluffal);
  board.Activate(reviver).Choose(frightfur).Resolve();
  EXPECT_TRUE(frightfur.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(reviver));  // not the turn it was sent to the Graveyard
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // A banished Edge Imp does not satisfy the second effect, which asks for a Fluffal.
  board.Place(me, LOCATION_REMOVED, kEdgeImp);
  EXPECT_FALSE(board.CanActivate(reviver));
  Card fluffal = board.Place(me, LOCATION_REMOVED, kFluffal);
  // The second effect is used from the Graveyard: the reviver is banished and the Fluffal goes
  // back to the Graveyard.
  board.Activate(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fluffal.IsLocation(LOCATION_GRAVE));
}

TEST(Fluffal, TheReviverNeedsRoom) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver);
  board.Place(me, LOCATION_GRAVE, kFrightfur);
  // A valid Frightfur waits in the Graveyard, so the five filled zones are the only thing in the
  // way.
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(reviver));
}

// In the opponent's Main Phase only, from the hand, with itself among the materials.
TEST(Fluffal, TheImpFusesInTheOpponentsMainPhase) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card fusion = PlaceFrightfurFusion(board);
    Card imp = board.Place(me, LOCATION_HAND, kImp);
    Card fluffal = board.Place(me, LOCATION_HAND, kFluffal);
    // Another Edge Imp is on hand for the Fusion, so using the Imp is a matter of choosing
    // materials here, not of having no others.
    board.Place(me, LOCATION_HAND, kEdgeImp);
    if (turn == me) {
      EXPECT_FALSE(board.CanActivate(imp));
      continue;
    }
    board.Do(opponent, {}).Respond(imp).Choose(imp + fluffal).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && fusion.IsFusionSummoned());
    EXPECT_TRUE(imp.IsLocation(LOCATION_GRAVE));
    // The Fusion monster, the Imp and the Fluffal are all renewed, so the second Imp is not held
    // back by missing cards.
    PlaceFrightfurFusion(board);
    Card second = board.Place(me, LOCATION_HAND, kImp);
    board.Place(me, LOCATION_HAND, kFluffal);
    board.Do(opponent, {}).By(me).NeverOffering(second).Resolve();  // once per turn by name
  }
}

TEST(Fluffal, TheImpIsBanishedInPlaceOfAFrightfurFusion) {
  Board board({.turn_player = opponent});
  Card imp = board.Place(me, LOCATION_GRAVE, kImp);
  board.Place(me, LOCATION_GRAVE, kImp);
  Group fusions = board.Place(me, LOCATION_MZONE,
                              {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FRIGHTFUR}}) +
                  board.Place(me, LOCATION_MZONE,
                              {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FRIGHTFUR}});
  Card plain = board.Place(me, LOCATION_MZONE, kFrightfur);
  // Banishing one Imp saves both Fusion monsters at once. The third monster is a Frightfur but is
  // not given the Fusion type, so it is destroyed with no further question.
  board.Destroy(opponent, fusions + plain).By(me).Yes().Resolve();
  EXPECT_TRUE(imp.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fusions.IsExists([](Card c) { return c.IsLocation(LOCATION_MZONE); }, 2));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, fusions).Resolve();  // the second copy shares the count
  EXPECT_FALSE(fusions.IsExists([](Card c) { return c.IsLocation(LOCATION_MZONE); }));
}

TEST(Fluffal, TheImpMayLetTheDestructionGoAhead) {
  Board board;
  Card imp = board.Place(me, LOCATION_GRAVE, kImp);
  Card fusion = board.Place(me, LOCATION_MZONE,
                            {.type = TYPE_MONSTER | TYPE_FUSION, .setcodes = {SET_FRIGHTFUR}});
  // The opponent does the destroying, but the question goes to the Imp's player, so By(me) hands
  // over the next answer.
  board.Destroy(opponent, fusion).By(me).No().Resolve();
  EXPECT_TRUE(imp.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(Fluffal, TheRisingImpComesBackAfterTopDeckingACard) {
  Board board;
  Card imp = board.Place(me, LOCATION_GRAVE, kRisingImp);
  Card first = board.Place(imp.GetControler(), LOCATION_GRAVE, kRisingImp);
  // The hand is empty, so there is no card to put on the Deck as payment.
  EXPECT_FALSE(board.CanActivate(imp));
  Card card = board.Place(me, LOCATION_HAND);
  board.Activate(imp).Resolve();
  EXPECT_TRUE(imp.IsLocation(LOCATION_MZONE) && imp.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), card);
  // Another card to pay with leaves the once per turn limit, shared by both copies, as the reason
  // for the refusal.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(first));
}

}  // namespace
