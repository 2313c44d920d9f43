#include "board.h"

namespace {

constexpr Passcode kSynchro = 2403771, kDrawTrap = 17016131, kFusion = 18832779, kXyz = 20248754,
                   kAttributeTrap = 20426176;

const Plain kPatroll = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PLUNDER_PATROLL}};
const Plain kPatrollSpell = {.type = TYPE_SPELL, .setcodes = {SET_PLUNDER_PATROLL}};
const Plain kEffect = {.type = TYPE_MONSTER | TYPE_EFFECT};

// A Plunder Patroll card equipped to the monster.
Card EquipPatroll(Board& board, Card monster) {
  Card equip =
      board.Place(monster.GetControler(), LOCATION_SZONE, kPatrollSpell, {.position = POS_FACEUP});
  return board.Equip(equip, monster);
}

// ---- The Xyz monster

TEST(PlunderPatroll, TheXyzDiscardsToBanishAFaceupEffectMonsterAndMaySearch) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card discard = board.Place(me, LOCATION_HAND, kPatrollSpell);
  board.Place(me, LOCATION_HAND);
  Card target = board.Place(opponent, LOCATION_MZONE, kEffect);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, kEffect, {.position = POS_FACEDOWN_DEFENSE});
  Card found = board.Place(me, LOCATION_DECK, kPatrollSpell);
  board.Place(me, LOCATION_DECK, kPatroll);
  board.Activate(xyz, 0)
      .Choose({discard})
      .Offering({target})
      .Choose({target})
      .Yes()
      .Offering({found})
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && board.WasShown(found, opponent));
  // Once per turn, whichever form.
  EquipPatroll(board, xyz);
  board.Place(me, LOCATION_HAND, kPatrollSpell);
  board.Place(opponent, LOCATION_MZONE, kEffect);
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

TEST(PlunderPatroll, TheXyzIsQuickOnlyWhileEquippedWithAPatrollCard) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Place(me, LOCATION_HAND, kPatrollSpell);
  Card target = board.Place(opponent, LOCATION_MZONE, kEffect);
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  EquipPatroll(board, xyz);
  board.Activate(xyz, 1).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));

  Board mine;
  Card other = mine.Place(me, LOCATION_MZONE, kXyz);
  mine.Place(me, LOCATION_HAND, kPatrollSpell);
  mine.Place(opponent, LOCATION_MZONE, kEffect);
  EquipPatroll(mine, other);
  EXPECT_FALSE(mine.CanActivate(other, 0));
  EXPECT_TRUE(mine.CanActivate(other, 1));
}

// One material saves every face-up Patroll card destroyed together; a card Set face-down is not
// covered; declined, they are destroyed.
TEST(PlunderPatroll, TheXyzDetachesInPlaceOfThePatrollsDestruction) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card monster = board.Place(me, LOCATION_MZONE, kPatroll);
  Card spell = board.Place(me, LOCATION_SZONE, kPatrollSpell, {.position = POS_FACEUP});
  Card set = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_PLUNDER_PATROLL}},
                         {.position = POS_FACEDOWN});
  board.Destroy(opponent, monster + spell + set + xyz).By(me).Yes().ChooseAny().Resolve();
  EXPECT_TRUE(monster.IsOnField() && spell.IsOnField() && xyz.IsOnField());
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  board.Destroy(opponent, monster).By(me).No().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// ---- The Fusion monster

TEST(PlunderPatroll, TheFusionSummonsAPatrollMonsterFromHandOrSpellZoneInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card equipped = board.Place(me, LOCATION_SZONE, kPatroll, {.position = POS_FACEUP});
  board.Equip(equipped, fusion);
  board.Place(me, LOCATION_SZONE, kPatroll, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_HAND, kPatrollSpell);
  board.Activate(fusion, 0).Offering({equipped}).Choose({equipped}).Resolve();
  EXPECT_TRUE(equipped.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kFusion, 0)));
  Card copy = board.Place(me, LOCATION_MZONE, kFusion);
  board.Place(me, LOCATION_HAND, kPatroll);
  EXPECT_FALSE(board.CanActivate(copy, 0));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kFusion), 0));
}

TEST(PlunderPatroll, TheFusionNegatesAnOpponentsMonsterEffectAndSearchesOnlyWhileEquipped) {
  for (bool equipped : {true, false}) {
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    if (equipped) EquipPatroll(board, fusion);
    board.Place(me, LOCATION_HAND, kPatrollSpell);
    Card found = board.Place(me, LOCATION_DECK, kPatroll);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    Play play = board.Activate(quick).By(me).Respond(fusion, 1);
    (equipped ? play.Yes() : play).Resolve();
    EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(found.IsLocation(LOCATION_HAND), equipped);
    EXPECT_EQ(board.WasShown(found, opponent), equipped);
    // Once per turn by name.
    Duel::SendtoGrave(found, REASON_EFFECT);
    board.Place(me, LOCATION_HAND, kPatrollSpell);
    Card copy = board.Place(me, LOCATION_MZONE, kFusion);
    board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER))
        .NeverOffering(fusion)
        .NeverOffering(copy)
        .Resolve();
  }
  // Gone before the negation resolves, it searches nothing, equipped or not.
  Board gone({.turn_player = opponent});
  Card left = gone.Place(me, LOCATION_MZONE, kFusion);
  EquipPatroll(gone, left);
  gone.Place(me, LOCATION_HAND, kPatrollSpell);
  Card kept = gone.Place(me, LOCATION_DECK, kPatroll);
  Card quick = gone.PlaceQuick(opponent, TYPE_MONSTER);
  gone.Activate(quick)
      .By(me)
      .Respond(left, 1)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_DECK));
  // Not the opponent's Spells, nor my own monsters.
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Place(me, LOCATION_HAND, kPatrollSpell);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(fusion).Resolve();
}

// ---- The draw Trap

TEST(PlunderPatroll, TheDrawTrapDrawsOnceATurnWhenAPatrollWinsABattle) {
  Board board;
  board.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  Card patroll = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PLUNDER_PATROLL}, .attack = 3000});
  Card other = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PLUNDER_PATROLL}, .attack = 3000});
  board.Attack(patroll, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  board.Attack(other, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);

  Board gone;
  Card trap = gone.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  Card winner = gone.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PLUNDER_PATROLL}, .attack = 3000});
  gone.Attack(winner, gone.Place(opponent, LOCATION_MZONE))
      .Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);

  Board plain;
  plain.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  plain
      .Attack(plain.Place(me, LOCATION_MZONE, {.attack = 3000}),
              plain.Place(opponent, LOCATION_MZONE))
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);

  // A Patroll destroyed in the same battle is judged as it was before it left.
  Board mutual;
  mutual.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  Card fallen = mutual.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PLUNDER_PATROLL}, .attack = 1000});
  mutual.Attack(fallen, mutual.Place(opponent, LOCATION_MZONE, {.attack = 1000})).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(PlunderPatroll, TheDrawTrapMakesTheOpponentDrawAndSendsAMonsterOfMyChoice) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kPatroll);
  Card kept = board.Place(opponent, LOCATION_HAND, kEffect);
  Card sent = board.Place(opponent, LOCATION_HAND, kEffect);
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(trap, 1).Choose({sent}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 3);
  EXPECT_TRUE(board.WasShown(kept, me));
  // The other effect shares the count.
  Card second = board.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(second, 2));
}

TEST(PlunderPatroll, TheDrawTrapSendsAMonsterFromTheOpponentsExtraDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDrawTrap, {.position = POS_FACEUP});
  Card sent = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_FUSION});
  Card kept = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_XYZ});
  EXPECT_FALSE(board.CanActivate(trap, 2));
  board.Place(me, LOCATION_MZONE, kPatroll);
  board.Activate(trap, 2).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(board.WasShown(kept, me));
}

// Not in answer to its own activation, whose effects are not yet applying.
TEST(PlunderPatroll, TheDrawTrapCannotAnswerItsOwnActivation) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDrawTrap);
  board.Place(me, LOCATION_MZONE, kPatroll);
  board.Activate(trap)
      .NotYet(trap)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, trap, 1)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// ---- The Attribute Trap

TEST(PlunderPatroll, TheAttributeTrapChangesAnAttributeThenRevivesOrShufflesAPatroll) {
  for (int option : {0, 1}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kAttributeTrap, {.position = POS_FACEUP});
    Card target = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    Card grave = board.Place(me, LOCATION_GRAVE, kPatroll);
    board.Activate(trap).Announce(ATTRIBUTE_FIRE).Yes().Option(option).Resolve();
    EXPECT_TRUE(target.IsAttribute(ATTRIBUTE_FIRE));
    EXPECT_TRUE(grave.IsLocation(option == 0 ? LOCATION_DECK : LOCATION_MZONE));
    EXPECT_TRUE(grave.IsControler(me));
    EXPECT_FALSE(board.CanActivate(
        board.Place(me, LOCATION_SZONE, kAttributeTrap, {.position = POS_FACEUP})));
    board.EndTurn().Resolve();
    EXPECT_TRUE(target.IsAttribute(ATTRIBUTE_DARK));
  }
}

TEST(PlunderPatroll, TheAttributeTrapLeavesAtTheEndPhaseWithoutAFaceupPatroll) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAttributeTrap, {.position = POS_FACEUP});
  Card patroll = board.Place(me, LOCATION_MZONE, kPatroll);
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  Duel::ChangePosition(patroll, POS_FACEDOWN_DEFENSE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));

  // Gone from the field before it resolves, it is not sent from where it went.
  Board gone;
  Card left = gone.Place(me, LOCATION_SZONE, kAttributeTrap, {.position = POS_FACEUP});
  gone.EndTurn().Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
}

// ---- The Synchro monster

TEST(PlunderPatroll, TheSynchroShowsThreeEquipSpellsAndTheOpponentPicksOneAtRandom) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Group equips = board.Fill(me, LOCATION_DECK, 3, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Activate(synchro).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  for (Card c : equips) EXPECT_TRUE(board.WasShown(c, opponent));
  board.Fill(me, LOCATION_DECK, 3, {.type = TYPE_SPELL | TYPE_EQUIP});
  EXPECT_FALSE(board.CanActivate(synchro));

  Board two;
  Card other = two.Place(me, LOCATION_MZONE, kSynchro);
  two.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL | TYPE_EQUIP});
  EXPECT_FALSE(two.CanActivate(other));
}

TEST(PlunderPatroll, TheSynchroSendsAnEquippedSpellInPlaceOfItsDestruction) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card equip =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  board.Equip(equip, synchro);
  Card kept =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  board.Equip(kept, synchro);
  board.Destroy(opponent, synchro).By(me).Yes().Choose({equip}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && equip.IsLocation(LOCATION_GRAVE));
  Duel::SendtoGrave(kept, REASON_EFFECT);
  // Destroyed together, the Spell cannot stand in.
  Card again =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  board.Equip(again, synchro);
  board.Destroy(opponent, synchro + again).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// The Fusion's summon is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(PlunderPatroll, TheFusionsSummonIsDeclaredForNoPlayer) {
  Board board;
  Card fusion = board.Place(opponent, LOCATION_MZONE, kFusion);
  board.Place(opponent, LOCATION_HAND, kPatroll);
  board.Activate(fusion, 0)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_SZONE);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
