#include "xyz_fixture.h"

namespace {

constexpr Passcode kFusion = 1906812, kZones = 10584050, kRank8 = 11132674, kRecoverer = 20424878,
                   kSpell = 23499963, kLasting = 25415161, kStriker = 29601381,
                   kFieldSpell = 60884672;

const Plain kSpringans = {.setcodes = {SET_SPRINGANS}};
const Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .setcodes = {SET_SPRINGANS}, .level = 8};

// From the hand, the field or the Graveyard alike, to a Springans Xyz monster only.
TEST(Springans, TheMonstersAttachThemselvesFromAnywhere) {
  for (Passcode code : {kRecoverer, kStriker}) {
    for (Location from : {LOCATION_HAND, LOCATION_MZONE, LOCATION_GRAVE}) {
      Board board;
      Card c = board.Place(me, from, code);
      Card second = board.Place(me, from, code);
      Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
      board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 8});
      board.Activate(c, 0).Offering({xyz}).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_OVERLAY)) << code << from;
      EXPECT_EQ(xyz.GetOverlayCount(), 1);
      EXPECT_FALSE(board.CanActivate(second, 0));
    }
  }
}

// As material the striker strengthens a Springans Xyz monster only.
TEST(Springans, TheStrikerStrengthensOnlyASpringansXyz) {
  for (bool springans : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE,
                           springans ? kXyz : Plain{.type = TYPE_XYZ | TYPE_EFFECT, .level = 8});
    board.Attach(xyz, kStriker);
    EXPECT_EQ(xyz.GetAttack(), springans ? 1500 : 1000);
  }
}

// In the opponent's turn only, by detaching 1 material from any of its player's monsters.
TEST(Springans, TheStrikerDestroysAFaceupCardInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  EXPECT_FALSE(board.CanActivate(striker, 1));
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card material = board.Attach(xyz);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Do(opponent, [](const Call&) {}).Respond(striker, 1).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE) && material.IsLocation(LOCATION_GRAVE));
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(striker, 1));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kStriker);
  own.Attach(own.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4}));
  own.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(own.CanActivate(mine, 1));
}

// Normal or Special Summoned, it takes back a Springans monster of another name or the Field
// Spell; the two summons share one count.
TEST(Springans, TheRecovererTakesBackAKinOrTheFieldSpell) {
  Board board;
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  Card field = board.Place(me, LOCATION_GRAVE, kFieldSpell);
  Card kin = board.Place(me, LOCATION_GRAVE, kStriker);
  board.Place(me, LOCATION_GRAVE, kRecoverer);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_SPRINGANS}});
  board.Summon(recoverer).Trigger(recoverer, 1).Offering({field, kin}).Choose({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND) && board.WasShown(field, opponent));
  Card second = board.Place(me, LOCATION_HAND, kRecoverer);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(kin.IsLocation(LOCATION_GRAVE));

  // Summoned in the middle of an effect that goes on, it still answers afterwards.
  Board midway;
  Card summoned = midway.Place(me, LOCATION_HAND, kRecoverer);
  Card back = midway.Place(me, LOCATION_GRAVE, kStriker);
  Card discarded = midway.Place(me, LOCATION_HAND);
  midway.SummonAmidEffect(summoned, discarded).Trigger(summoned, 1).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
}

// Without the Field Spell on the field it only searches that Field Spell; with it, its player may
// search a Springans monster and send another.
TEST(Springans, TheSpellSearchesTheFieldSpellOrTwoMonsters) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card field = board.Place(me, LOCATION_DECK, kFieldSpell);
    board.Place(me, LOCATION_DECK, kFieldSpell);
    board.Fill(me, LOCATION_DECK, 2, kSpringans);
    board.Activate(spell).Choose({field}).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_HAND) && board.WasShown(field, opponent));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_FZONE, kFieldSpell);
  board.Place(me, LOCATION_DECK, kFieldSpell);
  Card first = board.Place(me, LOCATION_DECK, kSpringans);
  Card second = board.Place(me, LOCATION_DECK, kSpringans);
  board.Activate(spell).Yes().Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_GRAVE));

  // With a single Springans monster left in the Deck, only the Field Spell is found.
  Board single;
  Card other = single.Place(me, LOCATION_HAND, kSpell);
  single.Place(me, LOCATION_FZONE, kFieldSpell);
  Card found = single.Place(me, LOCATION_DECK, kFieldSpell);
  Card lone = single.Place(me, LOCATION_DECK, kSpringans);
  single.Activate(other).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && lone.IsLocation(LOCATION_DECK));
}

// Answering the opponent, it returns the Xyz monster without targeting it and then negates or
// revives a Level 8 monster.
TEST(Springans, TheLastingCardTradesAnXyzForANegationOrARevival) {
  for (bool negate : {true, false}) {
    Board board({.turn_player = opponent});
    Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card revived = board.Place(me, LOCATION_GRAVE, {.level = 8});
    board.Place(me, LOCATION_GRAVE, {.level = 7});
    Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
    board.Activate(quick)
        .By(me)
        .Respond(lasting)
        .Option(aux::Stringid(kLasting, negate ? 2 : 3))
        .Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetLP(opponent), negate ? 8000 : 8500);
    EXPECT_EQ(revived.IsLocation(LOCATION_MZONE), !negate);
    board.Place(me, LOCATION_MZONE, kXyz);
    Card again = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
    board.Activate(again).NeverOffering(lasting).Resolve();
  }
  Board own;
  Card lasting = own.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  own.Place(me, LOCATION_MZONE, kXyz);
  Card mine = own.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
  own.Activate(mine).NeverOffering(lasting).Resolve();
}

// One of its player's face-up Xyz monsters leaving by an effect weakens the opponent's monsters.
TEST(Springans, TheLastingCardWeakensTheOpponentWhenAnXyzLeavesByAnEffect) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Destroy(opponent, xyz).By(me).Trigger(lasting, 1).Resolve();
  EXPECT_EQ(foe.GetAttack(), 500);
  Card second = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  board.Destroy(opponent, second).NeverOffering(lasting).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetAttack(), 1500);

  Board plain;
  Card other = plain.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = plain.Place(me, LOCATION_MZONE);
  plain.Place(opponent, LOCATION_MZONE);
  plain.Destroy(opponent, monster).NeverOffering(other).Resolve();
}

// The monster that left is asked whether it is an Xyz monster now, not whether it was one on the
// field.
TEST(Springans, TheLastingCardAsksWhetherTheMonsterThatLeftIsAnXyzNow) {
  for (bool xyz_now : {false, true}) {
    Board board;
    Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card monster = PlaceXyzOnlyOnOneSide(board, xyz_now);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Play destruction = board.Destroy(opponent, monster).By(me);
    (xyz_now ? destruction.Trigger(lasting, 1) : destruction.NeverOffering(lasting)).Resolve();
    EXPECT_EQ(foe.GetAttack(), xyz_now ? 500 : 1500);
  }
}

// Its search asks only for material on it.
TEST(Springans, TheRank8SearchesWhileItHasMaterial) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRank8);
  Card therion = board.Place(me, LOCATION_DECK, {.setcodes = {SET_THERION}});
  board.Place(me, LOCATION_DECK, {});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  board.Attach(xyz);
  board.Activate(xyz, 1).Resolve();
  EXPECT_TRUE(therion.IsLocation(LOCATION_HAND) && board.WasShown(therion, opponent));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  board.Place(me, LOCATION_DECK, kSpringans);
  EXPECT_FALSE(board.CanActivate(xyz, 1));
}

// On top of a Springans Xyz monster once per turn for each player; of two Level 8 monsters at any
// time.
TEST(Springans, TheRank8ComesOnASpringansXyzOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kRank8);
  Card second = board.Place(me, LOCATION_EXTRA, kRank8);
  Card base = board.Place(me, LOCATION_MZONE, kXyz);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 8});
  board.SpecialSummon(first, 0).Choose({base}).Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(base.IsLocation(LOCATION_OVERLAY));
  board.Place(me, LOCATION_MZONE, kXyz);
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
  Card a = board.Place(me, LOCATION_MZONE, {.level = 8});
  Card b = board.Place(me, LOCATION_MZONE, {.level = 8});
  board.SpecialSummon(second, Which::kStandard).Choose({a, b}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Any detachment on the field, once per turn, but not material lost with its monster; it may target
// itself.
TEST(Springans, TheRank8AnswersADetachment) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kRank8);
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  board.Attach(xyz);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Do(opponent, [](const Call&) {})
      .Respond(striker, 1)
      .Choose({foe})
      .Trigger(xyz, 2)
      .Choose({xyz})
      .Option(aux::Stringid(kRank8, 4))
      .Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));

  Board twice;
  Card rank8 = twice.Place(me, LOCATION_MZONE, kRank8);
  Card host = twice.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card m1 = twice.Attach(host);
  Card m2 = twice.Attach(host);
  Card first = twice.Place(opponent, LOCATION_MZONE);
  auto detach = [](const Call& call) {
    Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_EFFECT);
  };
  twice.Do(me, detach)
      .Choose({m1})
      .Trigger(rank8, 2)
      .Choose({first})
      .Option(aux::Stringid(kRank8, 3))
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  twice.Place(opponent, LOCATION_MZONE);
  twice.Do(me, detach).Choose({m2}).NeverOffering(rank8).Resolve();
  EXPECT_EQ(host.GetOverlayCount(), 0);

  Board lost;
  Card watcher = lost.Place(me, LOCATION_MZONE, kRank8);
  Card other = lost.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  lost.Attach(other);
  lost.Destroy(opponent, other).NeverOffering(watcher).Resolve();
}

// A face-up monster in the chosen zone is negated and cannot attack directly; an empty zone cannot
// be used; a face-down monster is untouched; all until the end of the turn.
TEST(Springans, TheZoneCardNegatesOrLocksTheChosenZone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kZones);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, kSpringans);
  Card foe = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 1});
  board.Activate(trap).ChooseZones(Zones{1} << (16 + 1)).Resolve();
  EXPECT_TRUE(foe.IsDisabled() && foe.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
  board.EndTurn().Resolve();
  EXPECT_FALSE(foe.IsDisabled());

  Board empty;
  Card second = empty.Place(me, LOCATION_SZONE, kZones);
  empty.Place(me, LOCATION_MZONE, kSpringans);
  Card hidden = empty.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  empty.Activate(second).ChooseZones(Zones{1} << (16 + 2)).Resolve();
  EXPECT_FALSE(Duel::CheckLocation(opponent, LOCATION_MZONE, 2));
  EXPECT_TRUE(Duel::CheckLocation(opponent, LOCATION_MZONE, 3));
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_SZONE, kZones)));
  empty.EndTurn().Resolve();
  EXPECT_TRUE(Duel::CheckLocation(opponent, LOCATION_MZONE, 2));

  Board facedown;
  Card third = facedown.Place(me, LOCATION_SZONE, kZones);
  facedown.Place(me, LOCATION_MZONE, kSpringans);
  Card down = facedown.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  facedown.Activate(third).ChooseZones(Zones{1} << (16 + down.GetSequence())).Resolve();
  facedown.ChangePosition(opponent, down, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(down.IsDisabled());
  (void)hidden;
}

// A Fusion monster made with the fallen dragon lets its player lock a second zone. The negation is
// declared for the monsters in both zones.
TEST(Springans, TheZoneCardTakesASecondZoneBesideTheDragonsFusion) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kZones);
  board.Place(me, LOCATION_MZONE, kSpringans);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  Fusion::AddProcMix(fusion, {CARD_ALBAZ, kRecoverer});
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 0});
  Card second = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 4});
  board.Activate(trap)
      .ChooseZones(Zones{1} << 16)
      .Yes()
      .ChooseZones(Zones{1} << (16 + 4))
      .Inspect([=] {
        ExpectDeclared(1, CATEGORY_DISABLE, Group::FromCards({first, second}), PLAYER_0);
      })
      .Resolve();
  EXPECT_TRUE(first.IsDisabled() && second.IsDisabled());
}

// Its second material must be an Effect monster Special Summoned this turn.
TEST(Springans, TheFusionTakesTheDragonAndAFreshlySummonedMonster) {
  for (bool fresh : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Card dragon = board.Place(me, LOCATION_MZONE, CARD_ALBAZ);
    Card other = board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
    if (fresh) {
      board.SummonByEffect(other).Resolve();
    } else {
      board.Summon(other).Resolve();
    }
    Group pool = Group(dragon).AddCard(other);
    EXPECT_EQ(fusion.CheckFusionMaterial(pool, {}), fresh);
  }
}

// It moves to a free zone of its own and may destroy the other face-up cards in its new column.
TEST(Springans, TheFusionMovesAndClearsItsColumn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion, {.sequence = 0});
  Card facing = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 2});
  Card hidden = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP},
                            {.position = POS_FACEDOWN, .sequence = 2});
  Card elsewhere = board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = 1});
  board.Activate(fusion).ChooseZones(Zones{1} << 2).Yes().Resolve();
  EXPECT_EQ(fusion.GetSequence(), 2);
  EXPECT_TRUE(facing.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hidden.IsOnField() && elsewhere.IsOnField());
  EXPECT_FALSE(board.CanActivate(fusion));

  // Gone from the field meanwhile, it moves nothing and asks nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_MZONE, kFusion);
  gone.Activate(left)
      .Meanwhile([&] { Duel::SendtoDeck(left, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_EXTRA));
}

// Sent to the Graveyard, it searches or summons in that turn's End Phase only.
TEST(Springans, TheFusionInTheGraveyardFetchesKinInThatEndPhase) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card dragon = board.Place(me, LOCATION_DECK, CARD_ALBAZ);
  board.Place(me, LOCATION_DECK, {});
  board.Destroy(opponent, fusion).Resolve();
  board.EndTurn().Trigger(fusion).Choose({dragon}).Option(aux::Stringid(kFusion, 3)).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));

  Board later;
  Card lying = later.Place(me, LOCATION_GRAVE, kFusion);
  later.Place(me, LOCATION_DECK, kSpringans);
  later.EndTurn().NeverOffering(lying).Resolve();
}

// What these cards search, summon or return is chosen at resolution and declared for no player:
// here they are the opponent's.
TEST(Springans, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto expect_possible = [](int link, Category category, Location places) {
    std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(link, category);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
              std::tuple(1, PLAYER_0, places));
  };
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kRank8);
    board.Attach(xyz);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_THERION}});
    board.Activate(xyz, 1)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    Card field = board.Place(opponent, LOCATION_DECK, kFieldSpell);
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({field})
        .Resolve();
  }
  {
    Board board;
    Card lasting = board.Place(opponent, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_MZONE, kXyz);
    board.Place(opponent, LOCATION_GRAVE, {.level = 8});
    Card quick = board.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
    board.Activate(quick)
        .By(opponent)
        .Respond(lasting)
        .Inspect([&] {
          ExpectDeclaredFrom(2, CATEGORY_TOEXTRA, 1, PLAYER_0, LOCATION_MZONE);
          expect_possible(2, CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE);
        })
        .Option(aux::Stringid(kLasting, 2))
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card fusion = board.Place(opponent, LOCATION_MZONE, kFusion);
  Card dragon = board.Place(opponent, LOCATION_DECK, CARD_ALBAZ);
  board.Destroy(me, fusion).Resolve();
  board.EndTurn()
      .Trigger(fusion)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
      })
      .Choose({dragon})
      .Option(aux::Stringid(kFusion, 3))
      .Resolve();
}

}  // namespace
