#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kNegator = 17473466, kDrawer = 10266279, kCaller = 22404570, kSender = 25661743,
                   kFusion = 53589300, kSynchro = 5914858;

const Plain kPatron = {.type = TYPE_EFFECT, .setcodes = {SET_POWER_PATRON}};

// A Power Patron monster of mine with an effect that can be used at any time.
Card QuickPatron(Board& board, Archetype archetype = SET_POWER_PATRON) {
  Card card = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {archetype}});
  Quick(card, LOCATION_MZONE).Does(action::Recover(100)).Register();
  return card;
}

// The opponent's monster effect right above my Power Patron's or Artmage's effect is negated as it
// resolves, and the Scale destroyed; once per turn for both copies, and a refusal keeps it.
TEST(PowerPatron, TheScaleNegatesTheAnswerToMyFamilysMonsterEffect) {
  for (Archetype archetype : {SET_POWER_PATRON, SET_ARTMAGE}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, kNegator);
    Card other = board.Place(me, LOCATION_PZONE, kNegator);
    Card mine = QuickPatron(board, archetype);
    Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(1000));
    board.Activate(mine).Respond(theirs).By(me).No().No().Resolve();  // each copy asks
    EXPECT_EQ(Duel::GetLP(opponent), 9000);
    board.Activate(mine).Respond(theirs).By(me).Yes().Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 9000);
    EXPECT_EQ(Duel::GetLP(me), 8200);
    EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) != other.IsLocation(LOCATION_EXTRA));
    board.Activate(mine).Respond(theirs).Resolve();  // asks nothing
    EXPECT_EQ(Duel::GetLP(opponent), 10000);
  }
}

// Only the link right below counts: a Spell between them, or a monster of another family, keeps it
// out.
TEST(PowerPatron, TheScaleLooksOnlyAtTheLinkRightBelow) {
  Board board;
  board.Place(me, LOCATION_PZONE, kNegator);
  Card mine = QuickPatron(board);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(1000));
  board.Activate(mine).Respond(spell).Respond(theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000);

  Board plain;
  plain.Place(me, LOCATION_PZONE, kNegator);
  Card warrior = plain.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(warrior, LOCATION_MZONE).Does(action::Recover(100)).Register();
  Card answer = plain.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(1000));
  plain.Activate(warrior).Respond(answer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
}

// It banishes the top 3 face-down, destroys itself for the Fusion monster, and, now face-up in the
// Extra Deck, calls a Power Patron monster of another name from the Deck.
TEST(PowerPatron, TheScaleBecomesTheFusionMonsterAndCallsAnother) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kNegator);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card called = board.Place(me, LOCATION_DECK, kPatron);
  board.Place(me, LOCATION_DECK, kNegator);
  Group top = board.Fill(me, LOCATION_DECK, 3, Plain{});
  board.Activate(scale, 0).Trigger(scale).Offering({called}).Choose({called}).Resolve();
  for (Card card : top) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED) && card.IsFacedown());
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && fusion.IsSummonType(SUMMON_TYPE_FUSION));
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA) && scale.IsFaceup());
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // A second copy that reaches the Extra Deck this turn calls nothing.
  Card second = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_DECK, kPatron);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  Duel::SendtoGrave(fusion, REASON_EFFECT);
  board.SummonByEffect(fusion).Resolve();  // properly summoned, so it can be revived
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// The zone that the Scale frees counts; fewer than 3 cards in the Deck leave it unused.
TEST(PowerPatron, TheScaleTransformsIntoTheZoneItFrees) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kNegator);
  board.Fill(me, LOCATION_MZONE, 4, Plain{});
  board.Place(me, LOCATION_EMZONE, {.type = TYPE_FUSION});
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Activate(scale, 0).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));

  Board thin({.deck = 2});
  Card short_of_cards = thin.Place(me, LOCATION_MZONE, kNegator);
  thin.Place(me, LOCATION_EXTRA, kFusion);
  EXPECT_FALSE(thin.CanActivate(short_of_cards, 0));
}

// From the face-up Extra Deck it calls a face-up Extra Deck Power Patron, never a face-down one.
TEST(PowerPatron, TheScaleCallsOnlyFaceupFromTheExtraDeck) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kNegator);
  Card faceup = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ARTMAGE}},
                            {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_POWER_PATRON}});
  board.Destroy(me, scale).Trigger(scale).Offering({faceup}).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_MZONE) && faceup.IsControler(me));

  // A Deck candidate needs a free Monster Zone of mine.
  Board full;
  Card other = full.Place(me, LOCATION_PZONE, kNegator);
  full.Place(me, LOCATION_DECK, kPatron);
  full.Fill(me, LOCATION_MZONE, 5, Plain{});
  full.Destroy(me, other).NeverOffering(other).Resolve();
}

// A Power Patron or Elfnote monster summoned to my field trades the Scale for 2 cards and a
// discard; one summoned to the opponent's field does not; with one card left I draw it and discard
// nothing.
TEST(PowerPatron, TheDrawerDrawsWhenMyFamilyArrives) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kDrawer);
  Card theirs = board.Place(me, LOCATION_HAND, kPatron);
  board.SummonByEffect(theirs, {.to = opponent}).NeverOffering(scale).Resolve();
  Card elfnote = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_ELFNOTE}});
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SummonByEffect(elfnote).Trigger(scale).Choose({discarded}).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2 - 1);
  // Once per turn for every copy.
  Card copy = board.Place(me, LOCATION_PZONE, kDrawer);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kPatron)).NeverOffering(copy).Resolve();

  Board thin({.deck = 0});
  Card last = thin.Place(me, LOCATION_DECK, Plain{});
  Card milled = thin.Place(me, LOCATION_DECK, Plain{});
  Card other = thin.Place(me, LOCATION_PZONE, kDrawer);
  Card kept = thin.Place(me, LOCATION_HAND, Plain{});
  thin.SummonByEffect(thin.Place(me, LOCATION_HAND, kPatron))
      .Trigger(other)
      .Meanwhile([&] { Duel::SendtoGrave(milled, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(last.IsLocation(LOCATION_HAND) && kept.IsLocation(LOCATION_HAND));

  // Gone from the Pendulum Zone before it resolves, it is not destroyed and nothing is drawn.
  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kDrawer);
  gone.SummonByEffect(gone.Place(me, LOCATION_HAND, kPatron))
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
}

// It becomes the Synchro monster; then, face-up in the Extra Deck, it takes back a face-up Power
// Patron card from the Graveyard.
TEST(PowerPatron, TheDrawerBecomesTheSynchroMonsterAndTakesOneBack) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kDrawer);
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card back = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_POWER_PATRON}});
  board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Activate(scale, 1).Trigger(scale).Offering({back}).Choose({back}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSummonType(SUMMON_TYPE_SYNCHRO));
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
  // Once per turn: a second copy added face-up takes nothing back.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_POWER_PATRON}});
  Card copy = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_EXTRA) && copy.IsFaceup());
}

// It summons a Power Patron monster; with a Fusion and an Xyz monster it offers the Deck and the
// field, not the hand; declining the Deck, the field banishment still follows.
TEST(PowerPatron, TheCallerBanishesByTheKindsIShow) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card patron = board.Place(me, LOCATION_GRAVE, kPatron);
  board.Place(me, LOCATION_HAND, kPatron);  // I choose between the two
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
  Card field = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card hand = board.Place(opponent, LOCATION_HAND, Plain{});
  Group top = Duel::GetDecktopGroup(opponent, 3);
  board.Activate(caller).Choose({patron}).No().Yes().Resolve();
  EXPECT_TRUE(patron.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED) && field.IsFacedown());
  EXPECT_TRUE(hand.IsLocation(LOCATION_HAND));
  for (Card card : top) EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
  board.Place(me, LOCATION_GRAVE, kPatron);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCaller)));
}

// With all three kinds, the Deck offer is skipped when the opponent's Deck holds only 2 cards, and
// the hand gives a random card.
TEST(PowerPatron, TheCallerSkipsAShortDeckAndTakesFromTheHand) {
  Board board({.deck = 2});
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kPatron);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  Card hand = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(caller).Yes().Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_REMOVED) && hand.IsFacedown());
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 2);
}

// A face-down Power Patron in the Extra Deck cannot be summoned by it.
TEST(PowerPatron, TheCallerNeedsAFaceupExtraDeckMonster) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_POWER_PATRON}});
  EXPECT_FALSE(board.CanActivate(caller));

  // Nor while I cannot Special Summon, though the opponent can.
  Board locked;
  Card held = locked.Place(me, LOCATION_HAND, kCaller);
  locked.Place(me, LOCATION_HAND, kPatron);
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(locked.CanActivate(held));
}

// It sends a Power Patron monster and may search a DARK Fairy; either way only Power Patron
// monsters attack that turn.
TEST(PowerPatron, TheSenderSendsSearchesAndLimitsAttacks) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card sent = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_POWER_PATRON}});
  Card fairy = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY});
  Card patron = board.Place(me, LOCATION_MZONE, kPatron);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(sender).Yes().Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(fairy, opponent));
  EXPECT_FALSE(board.CanAttack(warrior));
  EXPECT_TRUE(board.CanAttack(patron));

  Board declined;
  Card other = declined.Place(me, LOCATION_HAND, kSender);
  Card gone = declined.Place(me, LOCATION_DECK, kPatron);
  declined.Place(me, LOCATION_DECK, kPatron);  // left for a second activation
  declined.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY});
  Card attacker = declined.Place(me, LOCATION_MZONE, Plain{});
  declined.Activate(other).Choose({gone}).No().Resolve();
  // Asked before CanAttack, which enters the Battle Phase.
  EXPECT_FALSE(declined.CanActivate(declined.Place(me, LOCATION_HAND, kSender)));
  EXPECT_FALSE(declined.CanAttack(attacker));
}

// From the Graveyard it banishes face-down the opponent's monster that battles my Power Patron,
// attacking or attacked.
TEST(PowerPatron, TheSenderBanishesWhatBattlesMyPatron) {
  Board board({.turn_player = opponent});
  Card sender = board.Place(me, LOCATION_GRAVE, kSender);
  Card patron = board.Place(me, LOCATION_MZONE, kPatron);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, patron).By(me).Trigger(sender).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED) && attacker.IsFacedown());
  EXPECT_TRUE(sender.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(patron.IsLocation(LOCATION_MZONE));
  // Once per turn for every copy.
  Card copy = board.Place(me, LOCATION_GRAVE, kSender);
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(next, patron).NeverOffering(copy).Resolve();
}

// The opponent's monster banished and returned, or taken, while the link waits is no longer the
// opponent's monster in this battle: nothing is banished.
TEST(PowerPatron, TheSenderBanishesNothingThatLeftTheBattleOrChangedSides) {
  for (WhileItWaits befalls : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(befalls.what);
    Board board({.turn_player = opponent});
    Card sender = board.Place(me, LOCATION_GRAVE, kSender);
    Card patron = board.Place(me, LOCATION_MZONE, kPatron);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, patron)
        .By(me)
        .Trigger(sender)
        .Meanwhile([&] { befalls.befalls(attacker); })
        .Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE) && attacker.IsFaceup());
    EXPECT_TRUE(sender.IsLocation(LOCATION_REMOVED));
  }
}

// What these cards summon, take or send is chosen at resolution and declared for no player: here
// the cards are the opponent's.
TEST(PowerPatron, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto expect_possible = [](Category category, Location places) {
    std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, category);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
              std::tuple(1, PLAYER_0, places));
  };
  struct Case {
    Passcode scale, into;
    Plain back;
    Location back_place;
    int which;
    Category category;
    Location places;
  };
  for (const Case& c : {Case{kNegator, kFusion, kPatron, LOCATION_DECK, 0, CATEGORY_SPECIAL_SUMMON,
                             LOCATION_DECK | LOCATION_EXTRA},
                        Case{kDrawer,
                             kSynchro,
                             {.type = TYPE_SPELL, .setcodes = {SET_POWER_PATRON}},
                             LOCATION_GRAVE,
                             1,
                             CATEGORY_TOHAND,
                             LOCATION_EXTRA | LOCATION_GRAVE}}) {
    Board board({.turn_player = opponent});
    Card scale = board.Place(opponent, LOCATION_MZONE, c.scale);
    board.Place(opponent, LOCATION_EXTRA, c.into);
    board.Place(opponent, c.back_place, c.back);
    board.Fill(opponent, LOCATION_DECK, 3, Plain{});
    board.Activate(scale, c.which)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Trigger(scale)
        .Inspect([&c] { ExpectDeclaredFrom(1, c.category, 1, PLAYER_0, c.places); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_GRAVE, kPatron);
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
    board.Activate(caller)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_EXTRA | LOCATION_GRAVE);
        })
        .No()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card sender = board.Place(opponent, LOCATION_HAND, kSender);
  board.Place(opponent, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_POWER_PATRON}});
  board.Activate(sender)
      .Inspect([&] {
        ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA);
        expect_possible(CATEGORY_TOHAND, LOCATION_DECK);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
