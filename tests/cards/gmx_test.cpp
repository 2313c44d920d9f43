#include "board.h"
#include "summon_kinds.h"

namespace {

constexpr Passcode kNegator = 1463589, kRex = 1595137, kRevealer = 2618725, kDig = 18795635,
                   kShuffler = 20049870, kPartner = 29927283;

const Plain kDinosaur = {.race = RACE_DINOSAUR, .level = 3};
const Plain kGmxSpell = {.type = TYPE_SPELL, .setcodes = {SET_GMX}};

Card PlaceExcavator(Board& board, Player player, Archetype setcode, Player announced,
                    Reason reason) {
  Card excavator = board.Place(player, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {setcode}});
  Activation(excavator)
      .SetOperation([=](const Call& call) {
        Duel::RaiseEvent({.code = EVENT_CUSTOM + kRex,
                          .eg = Duel::GetDecktopGroup(call.tp, 1),
                          .ep = announced,
                          .ev = 1,
                          .re = call.e,
                          .r = reason,
                          .rp = call.tp});
      })
      .Register();
  return excavator;
}

// The Fusion monster answers only its own player's excavation by a GMX card's effect.
TEST(Gmx, TheRexAnswersOnlyItsPlayersExcavationByAGmxEffect) {
  struct Case {
    Archetype setcode;
    Player announced;
    Reason reason;
    bool offered;
  };
  for (Case c : {Case{SET_GMX, me, REASON_EFFECT, true},
                 {Archetype(0x123), me, REASON_EFFECT, false},
                 {SET_GMX, opponent, REASON_EFFECT, false},
                 {SET_GMX, me, REASON_COST, false}}) {
    Board board;
    Card rex = board.Place(me, LOCATION_MZONE, kRex);
    Card excavator = PlaceExcavator(board, me, c.setcode, c.announced, c.reason);
    if (c.offered) {
      board.Activate(excavator).Trigger(rex).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 9500);
    } else {
      board.Activate(excavator).NeverOffering(rex).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000);
    }
  }
}

// Each option once per turn: in the Monster Zone the used field option keeps the effect away
// though the Graveyard option is free, and the other way round.
TEST(Gmx, TheRexHasEachOptionOncePerTurn) {
  Board board;
  Card rex = board.Place(me, LOCATION_MZONE, kRex);
  Card first = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(first).Trigger(rex).Resolve();
  Card second = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(second).NeverOffering(rex).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9500);

  board.Destroy(opponent, rex).Resolve();
  Card third = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(third).Trigger(rex).Resolve();
  EXPECT_TRUE(rex.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 9500);
  board.Destroy(opponent, rex).Resolve();
  Card fourth = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(fourth).NeverOffering(rex).Resolve();

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card fifth = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(fifth).Trigger(rex).Resolve();
  EXPECT_TRUE(rex.IsLocation(LOCATION_MZONE));
}

// The field option gains the Life Points even when the Rex has left the field since.
TEST(Gmx, TheRexGainsAfterLeavingAndSearchesWhenSummoned) {
  Board board;
  Card rex = board.Place(me, LOCATION_MZONE, kRex);
  Card excavator = PlaceExcavator(board, me, SET_GMX, me, REASON_EFFECT);
  board.Activate(excavator)
      .Trigger(rex)
      .Meanwhile([&] { Duel::Destroy(rex, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9500);

  Board again;
  Card summoned = again.Place(me, LOCATION_GRAVE, kRex);
  Card gmx = again.Place(me, LOCATION_DECK, kGmxSpell);
  again.SummonByEffect(summoned).Trigger(summoned).Resolve();
  EXPECT_TRUE(gmx.IsLocation(LOCATION_HAND));
  Card second = again.Place(me, LOCATION_GRAVE, kRex);
  again.Place(me, LOCATION_DECK, kGmxSpell);
  again.SummonByEffect(second).NeverOffering(second).Resolve();
}

// ---- The negating Trap

struct NegatorBoard {
  explicit NegatorBoard(int deck) : board({.turn_player = opponent, .deck = deck}) {
    negator = board.Place(me, LOCATION_SZONE, kNegator, {.position = POS_FACEUP});
    monster = board.Place(opponent, LOCATION_MZONE);
    Ignition(monster, LOCATION_MZONE).Does(action::Recover(500)).Register();
  }
  Board board;
  Card negator, monster;
};

// The cards go back on top in the order that the Trap's player gives.
TEST(Gmx, TheNegatorNegatesWhenItExcavatesAGmxCard) {
  for (bool gmx_among : {true, false}) {
    NegatorBoard b(5);
    Card second =
        b.board.Place(me, LOCATION_DECK, gmx_among ? kGmxSpell : Plain{.type = TYPE_SPELL});
    Card top = b.board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    b.board.Activate(b.monster).Respond(b.negator).Option(0).First(second).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), gmx_among ? 8000 : 8500);
    EXPECT_TRUE(b.board.WasShown(top, opponent));
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), second);
  }
}

TEST(Gmx, TheNegatorMayPutTheCardsAtTheBottomButNotWithFiveLeft) {
  {
    NegatorBoard b(0);
    Card sixth = b.board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    b.board.Fill(me, LOCATION_DECK, 4, {.type = TYPE_SPELL});
    b.board.Place(me, LOCATION_DECK, kGmxSpell);
    b.board.Activate(b.monster).Respond(b.negator).Option(1).Resolve();
    EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), sixth);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
  // With exactly 5, nothing is asked.
  NegatorBoard five(4);
  five.board.Place(me, LOCATION_DECK, kGmxSpell);
  five.board.Activate(five.monster).Respond(five.negator).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Gmx, TheNegatorAnswersOnlyTheOpponentsMonsterEffectsOnTheField) {
  {
    // With 4 cards in the Deck it is not offered.
    NegatorBoard four(4);
    four.board.Activate(four.monster).NeverOffering(four.negator).Resolve();
  }
  NegatorBoard b(5);
  Card in_hand = b.board.Place(opponent, LOCATION_HAND, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Ignition(in_hand, LOCATION_HAND).Does(action::Recover(100)).Register();
  b.board.Activate(in_hand).NeverOffering(b.negator).Resolve();
  b.board
      .Do(
          opponent, [](const Call&) {}, TYPE_SPELL)
      .NeverOffering(b.negator)
      .Resolve();
  // Once per turn.
  b.board.Activate(b.monster).Respond(b.negator).Resolve();
  Card other = b.board.Place(opponent, LOCATION_MZONE);
  Ignition(other, LOCATION_MZONE).Does(action::Recover(100)).Register();
  b.board.Activate(other).NeverOffering(b.negator).Resolve();
}

TEST(Gmx, TheNegatorIsActivatedOnlyBesideAFaceupGmxMonster) {
  for (bool gmx : {true, false}) {
    Board board;
    Card negator = board.Place(me, LOCATION_SZONE, kNegator);
    board.Place(me, LOCATION_MZONE, gmx ? Plain{.setcodes = {SET_GMX}} : Plain{});
    EXPECT_EQ(board.CanActivate(negator), gmx);
  }
}

// ---- The excavating Spell

// A Deck of 10: the top-most GMX monster 3rd from the top, the top-most Dinosaur 6th. The
// Fusion Summon may be declined.
TEST(Gmx, TheDigExcavatesDownToTheDeeperOfThePairAndFusesWithIt) {
  for (bool fuse : {true, false}) {
    Board board({.deck = 0});
    board.Fill(me, LOCATION_DECK, 3, {.type = TYPE_SPELL});
    Card unexcavated = board.Place(me, LOCATION_DECK, kGmxSpell);
    Card dinosaur = board.Place(me, LOCATION_DECK, kDinosaur);
    board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});
    Card partner = board.Place(me, LOCATION_DECK, kPartner);
    board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});
    Card rex = board.Place(me, LOCATION_EXTRA, kRex);
    Card dig = board.Place(me, LOCATION_HAND, kDig);
    Play play = board.Activate(dig);
    if (fuse) {
      // The partner, sent to the Graveyard, strengthens the Dinosaur that it made.
      // The Rex, summoned part-way through the Spell, still searches afterwards.
      play.Yes().Choose({partner, dinosaur}).Trigger(partner).Trigger(rex).Resolve();
      EXPECT_EQ(rex.GetAttack(), 2800 + 400);
      EXPECT_TRUE(unexcavated.IsLocation(LOCATION_HAND));
    } else {
      play.No().Resolve();
    }
    EXPECT_EQ(Duel::GetLP(me), 8000 - 2400);
    EXPECT_EQ(rex.IsLocation(LOCATION_MZONE), fuse);
    EXPECT_EQ(partner.IsLocation(LOCATION_GRAVE) && dinosaur.IsLocation(LOCATION_GRAVE), fuse);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDig)));
  }
}

// When the top-most GMX monster is the top-most Dinosaur too, only it is excavated, and the
// partner in the hand is no material.
TEST(Gmx, TheDigTakesOnlyExcavatedMonsters) {
  Board board({.deck = 0});
  board.Place(me, LOCATION_DECK, kDinosaur);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}, .race = RACE_DINOSAUR});
  board.Place(me, LOCATION_HAND, kPartner);
  Card rex = board.Place(me, LOCATION_EXTRA, kRex);
  Card dig = board.Place(me, LOCATION_HAND, kDig);
  board.Activate(dig).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 400);
  EXPECT_TRUE(rex.IsLocation(LOCATION_EXTRA));
}

// A GMX monster whose only Dinosaur is itself has no pair. Without a pair at resolution the whole
// Deck is excavated and paid for.
TEST(Gmx, TheDigWithoutAPairExcavatesTheWholeDeck) {
  Board board({.deck = 6});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}, .race = RACE_DINOSAUR});
  Card dig = board.Place(me, LOCATION_HAND, kDig);
  EXPECT_FALSE(board.CanActivate(dig));
  Card dinosaur = board.Place(me, LOCATION_DECK, kDinosaur);
  board.Activate(dig).Meanwhile([&] { Duel::SendtoGrave(dinosaur, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 400 * 7);
}

// ---- The monsters

TEST(Gmx, TheShufflerSummonsANonWarriorGmxOrASmallDinosaurFromTheDeck) {
  struct Case {
    Plain monster;
    bool offered;
  };
  for (Case c : {Case{{.setcodes = {SET_GMX}, .race = RACE_MACHINE}, true},
                 {{.setcodes = {SET_GMX}, .race = RACE_WARRIOR}, false},
                 {{.race = RACE_DINOSAUR, .level = 3}, true},
                 {{.race = RACE_DINOSAUR, .level = 4}, false}}) {
    Board board;
    Card shuffler = board.Place(me, LOCATION_HAND, kShuffler);
    Card monster = board.Place(me, LOCATION_DECK, c.monster);
    if (c.offered) {
      board.Summon(shuffler).Trigger(shuffler).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    } else {
      board.Summon(shuffler).NeverOffering(shuffler).Resolve();
    }
  }
}

// Summoned by a monster's effect, the Shuffler searches a GMX Spell or Trap; by a Spell's, nothing.
TEST(Gmx, TheShufflerSearchesWhenAMonsterSummonsIt) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_GRAVE, kShuffler);
  Card spell = board.Place(me, LOCATION_DECK, kGmxSpell);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}});
  board.SummonByEffect(shuffler).NeverOffering(shuffler).Resolve();
  board.Destroy(opponent, shuffler).Resolve();
  board
      .Do(
          me, [=](const Call& call) { Duel::SpecialSummon(shuffler, call.tp); }, TYPE_MONSTER)
      .Trigger(shuffler)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(Gmx, TheShufflerGoesBackToNegateACardWhileADinosaurFusionStands) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(shuffler));
  Card rex = board.Place(opponent, LOCATION_MZONE, kRex);
  board.Activate(shuffler).Choose({trap}).Resolve();
  EXPECT_TRUE(shuffler.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(trap.IsDisabled());
  EXPECT_FALSE(rex.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_FALSE(trap.IsDisabled());
}

// Back in the hand before it resolves, it negates nothing.
TEST(Gmx, TheShufflerNegatesOnlyIfItWasShuffledFromTheField) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kRex);
  board.Activate(shuffler).Meanwhile([&] { Duel::SendtoHand(shuffler, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(shuffler.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(trap.IsDisabled());
}

// The searches of the Shuffler, the Revealer and the Partner are each once per turn: a second copy
// summoned by a monster's effect is offered nothing.
TEST(Gmx, TheSummonAnswersAreOncePerTurn) {
  for (Passcode monster : {kShuffler, kRevealer, kPartner}) {
    Board board;
    Card first = board.Place(me, LOCATION_GRAVE, monster);
    Card second = board.Place(me, LOCATION_GRAVE, monster);
    board.Fill(me, LOCATION_DECK, 2, kGmxSpell);
    board.Fill(me, LOCATION_DECK, 2, {.setcodes = {SET_GMX}, .level = 3});
    board.Place(me, LOCATION_GRAVE, kDinosaur);
    board.Place(me, LOCATION_GRAVE, kDinosaur);
    auto revive = [&](Card card) {
      return board.Do(
          me, [=](const Call& call) { Duel::SpecialSummon(card, call.tp); }, TYPE_MONSTER);
    };
    revive(first).Trigger(first).ChooseAny().Resolve();
    revive(second).NeverOffering(second).Resolve();
  }
}

// Only a monster's effect is answered: neither a Spell's, nor a Pendulum Summon, which has no
// summoning effect, though its Scales are monsters.
TEST(Gmx, TheSummonAnswersAreForAMonstersEffectOnly) {
  struct Case {
    SummonKind kind;
    CardType source;
    bool offered;
  };
  for (Passcode monster : {kShuffler, kRevealer, kPartner}) {
    for (auto [kind, source, offered] : {Case{SummonKind::kPendulum, TYPE_EFFECT, false},
                                         {SummonKind::kEffect, TYPE_EFFECT, true},
                                         {SummonKind::kEffect, TYPE_SPELL, false}}) {
      SCOPED_TRACE(testing::Message() << monster << " " << NameOf(kind) << " " << source);
      Board board;
      Card card = board.Place(me, LOCATION_HAND, monster);
      board.Place(me, LOCATION_DECK, kGmxSpell);
      board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}, .level = 3});
      board.Place(me, LOCATION_GRAVE, kDinosaur);
      LaidSummon summon = LaySummon(board, kind, {.type = source}, me, card);
      if (offered) {
        summon.play.Trigger(card).ChooseAny().Resolve();
      } else {
        summon.play.NeverOffering(card).Resolve();
      }
      EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
    }
  }
}

// A summon by a monster's effect is answered even when a later link of the chain resolves after it.
TEST(Gmx, TheSummonAnswersComeAfterAnyChain) {
  for (Passcode monster : {kShuffler, kRevealer, kPartner, kRex}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_GRAVE, monster);
    board.Place(me, LOCATION_GRAVE, kDinosaur);
    board.Place(me, LOCATION_DECK, kGmxSpell);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}, .level = 3});
    Card quick = board.PlaceQuick(me, TYPE_MONSTER, {.operation = [=](const Call& call) {
                                    Duel::SpecialSummon(card, call.tp);
                                  }});
    Play play =
        board.Do(opponent, [](const Call& call) { Duel::Recover(call.tp, 100, REASON_EFFECT); })
            .Respond(quick)
            .Trigger(card);
    if (monster == kRex) (void)play.ChooseAny();  // any GMX card
    play.Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    // The quick monster and the summoned one, and the card searched or summoned.
    int cards = Duel::GetFieldGroupCount(me, LOCATION_HAND | LOCATION_MZONE);
    EXPECT_EQ(cards, 3) << monster;
  }
}

TEST(Gmx, TheRevealerSummonsFromTheHandAndKeepsOthersFromDirectAttacks) {
  Board board;
  Card revealer = board.Place(me, LOCATION_HAND, kRevealer);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_GMX}});
  // Summoned by its own effect, a monster's, it is offered its second effect.
  board.Activate(revealer).Choose({revealer}).Decline(revealer).Resolve();
  EXPECT_TRUE(revealer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.WasShown(revealer, opponent));
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanAttack(plain));
  EXPECT_TRUE(board.CanAttack(revealer));
}

// Without room at resolution the lock comes all the same; once per turn.
TEST(Gmx, TheRevealersLockComesWithoutRoom) {
  Board board;
  Group field = board.Fill(me, LOCATION_MZONE, 4, Plain{});
  Card revealer = board.Place(me, LOCATION_HAND, kRevealer);
  Card second = board.Place(me, LOCATION_HAND, kRevealer);
  board.Activate(revealer).Meanwhile([&] { board.Place(me, LOCATION_MZONE, Plain{}); }).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, field.GetFirst()).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanAttack(field[1]));
}

// Summoned by a monster's effect, the Revealer calls a Level 4 or lower GMX or Dinosaur monster in
// Defense Position; a face-down banished one is no candidate.
TEST(Gmx, TheRevealerRevivesInDefense) {
  Board board;
  Card revealer = board.Place(me, LOCATION_GRAVE, kRevealer);
  Card hidden = board.Place(me, LOCATION_REMOVED, kDinosaur, {.position = POS_FACEDOWN});
  Card big = board.Place(me, LOCATION_GRAVE, {.race = RACE_DINOSAUR, .level = 5});
  Card revived = board.Place(me, LOCATION_REMOVED, kDinosaur);
  board
      .Do(
          me, [=](const Call& call) { Duel::SpecialSummon(revealer, call.tp); }, TYPE_MONSTER)
      .Trigger(revealer)
      .Offering({revived})
      .Choose({revived})
      .Resolve();
  EXPECT_TRUE(revived.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_REMOVED) && big.IsLocation(LOCATION_GRAVE));
}

TEST(Gmx, ThePartnerSearchesAGmxMonsterAndFusesADinosaur) {
  Board board;
  Card partner = board.Place(me, LOCATION_GRAVE, kPartner);
  Card gmx = board.Place(me, LOCATION_DECK, {.setcodes = {SET_GMX}});
  board.Place(me, LOCATION_DECK, kGmxSpell);
  board
      .Do(
          me, [=](const Call& call) { Duel::SpecialSummon(partner, call.tp); }, TYPE_MONSTER)
      .Trigger(partner)
      .Resolve();
  EXPECT_TRUE(gmx.IsLocation(LOCATION_HAND));

  Card dinosaur = board.Place(me, LOCATION_HAND, kDinosaur);
  Card rex = board.Place(me, LOCATION_EXTRA, kRex);
  board.Activate(partner).Choose({partner, dinosaur}).Decline(partner).Decline(rex).Resolve();
  EXPECT_TRUE(rex.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(rex.GetAttack(), 2800);

  // The strengthening is once per turn: a second Partner sent to the Graveyard is offered nothing.
  Card second = board.Place(me, LOCATION_MZONE, kPartner);
  board.Destroy(opponent, second).Trigger(second).Resolve();
  EXPECT_EQ(rex.GetAttack(), 3200);
  Card third = board.Place(me, LOCATION_MZONE, kPartner);
  board.Destroy(opponent, third).NeverOffering(third).Resolve();
}

// What the Dig, the Shuffler and the Revealer summon or send is chosen at resolution and declared
// for no player: here the cards are the opponent's.
TEST(Gmx, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](Category category, Location places, bool possible = false) {
    return [=] {
      (possible ? ExpectPossiblyDeclaredFrom : ExpectDeclaredFrom)(1, category, 1, PLAYER_0,
                                                                   places);
    };
  };
  {
    Board board({.turn_player = opponent, .deck = 0});
    board.Fill(opponent, LOCATION_DECK, 3, {.type = TYPE_SPELL});
    board.Place(opponent, LOCATION_DECK, kDinosaur);
    board.Place(opponent, LOCATION_DECK, kPartner);
    board.Place(opponent, LOCATION_EXTRA, kRex);
    Card dig = board.Place(opponent, LOCATION_HAND, kDig);
    board.Activate(dig)
        .Inspect([&] {
          none(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA, true)();
          none(CATEGORY_TOGRAVE, LOCATION_DECK, true)();
        })
        .No()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card shuffler = board.Place(opponent, LOCATION_HAND, kShuffler);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_GMX}, .race = RACE_MACHINE});
    board.Summon(shuffler)
        .Trigger(shuffler)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card revealer = board.Place(opponent, LOCATION_HAND, kRevealer);
    board.Place(opponent, LOCATION_HAND, {.setcodes = {SET_GMX}});
    board.Activate(revealer)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND))
        .Choose({revealer})
        .Decline(revealer)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card revealer = board.Place(opponent, LOCATION_GRAVE, kRevealer);
    board.Place(opponent, LOCATION_REMOVED, kDinosaur);
    board
        .Do(
            opponent, [=](const Call& call) { Duel::SpecialSummon(revealer, call.tp); },
            TYPE_MONSTER)
        .Trigger(revealer)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED))
        .ChooseAny()
        .Resolve();
  }
}

}  // namespace
