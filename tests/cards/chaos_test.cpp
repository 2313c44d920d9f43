#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRitualSpell = 21082832;
const Plain kLight = {.attribute = ATTRIBUTE_LIGHT};
const Plain kDark = {.attribute = ATTRIBUTE_DARK};
const Plain kChaosRitual = {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_CHAOS}, .level = 8};

Plain Tuner(Attribute attribute, int level = 4) {
  return {.type = TYPE_TUNER | TYPE_EFFECT, .attribute = attribute, .level = level};
}

Plain Level(Attribute attribute, int level = 4) { return {.attribute = attribute, .level = level}; }

// ---- Monsters

TEST(Chaos, TheMagicianSearchesThenPutsACardBackOnTop) {
  Board board;
  Card magician = board.Place(me, LOCATION_HAND, 12266229);
  Card copy = board.Place(me, LOCATION_HAND, 12266229);
  Card dark = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  Card follower = board.Place(me, LOCATION_DECK, {});
  follower.GetMetatable().listed_names = {CARD_DARK_MAGICIAN};
  Card ritual = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT});
  ritual.GetMetatable().listed_names = {CARD_DARK_MAGICIAN};
  board.Activate(magician).Offering({dark, follower}).Choose({dark}).Choose({magician}).Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(magician, opponent));
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), magician);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Chaos, TheMagicianAnswersTheOpponentsMonsterEffectWithADarkMagician) {
  Board board({.turn_player = opponent});
  Card magician = board.Place(me, LOCATION_MZONE, 12266229);
  board.Fill(me, LOCATION_MZONE, 4);  // a full field: leaving frees a zone
  Card dark = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 4);  // theirs is full too
  Ignition(theirs, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  board.Activate(theirs).Respond(magician).Resolve();
  EXPECT_TRUE(magician.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(dark.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);

  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DamageOpponent(500)).Register();
  board.SummonByEffect(magician, {.ignore_revive_limit = true}).Resolve();
  board.Activate(spell).NeverOffering(magician).Resolve();  // not a monster effect
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(Chaos, TheMagiciansAnswerIsOncePerTurnAndOnlyToTheOpponent) {
  Board board({.turn_player = opponent});
  Card magician = board.Place(me, LOCATION_MZONE, 12266229);
  Card dark = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
  board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
  Card mine = board.Place(me, LOCATION_MZONE);
  Quick(mine, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Do(opponent, [](const Call&) {}).Respond(mine).NeverOffering(magician).Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Ignition(theirs, LOCATION_MZONE).SetCountLimit(2).Does(action::DamageOpponent(500)).Register();
  board.Activate(theirs).Respond(magician).Choose({dark}).Resolve();
  board.SummonByEffect(magician, {.ignore_revive_limit = true}).Resolve();
  board.Activate(theirs).NeverOffering(magician).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100 - 500);
}

// It negates the link it answered, whatever became of the monster that activated it: banished and
// returned by its own cost, or, while the answer waits, banished and returned, turned face-down and
// up, or taken.
TEST(Chaos, TheMagicianNegatesTheEffectOnceItsMonsterHasMovedOn) {
  {
    Board board({.turn_player = opponent});
    Card magician = board.Place(me, LOCATION_MZONE, 12266229);
    Card dark = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Ignition(theirs, LOCATION_MZONE)
        .SetCost(BanishAndReturnItself)
        .Does(action::DamageOpponent(500))
        .Register();
    board.Activate(theirs).Respond(magician).Resolve();
    EXPECT_TRUE(dark.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
  for (auto [what, befalls] : {kBanishedAndReturned, kTurnedFaceDownAndUp, kTaken}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = opponent});
    Card magician = board.Place(me, LOCATION_MZONE, 12266229);
    Card dark = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Ignition(theirs, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
    board.Activate(theirs).Respond(magician).Meanwhile([&] { befalls(theirs); }).Resolve();
    EXPECT_TRUE(dark.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Chaos, TheMagicianThatLeftBeforeItsAnswerSummonsNothing) {
  Board board({.turn_player = opponent});
  Card magician = board.Place(me, LOCATION_MZONE, 12266229);
  Card dark = board.Place(me, LOCATION_GRAVE, CARD_DARK_MAGICIAN);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Ignition(theirs, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  board.Activate(theirs)
      .Respond(magician)
      .Meanwhile([&] { Duel::Remove(magician, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(Chaos, TheEmperorGrowsInAnyTurnACardWasBanished) {
  Board board({.turn_player = opponent});
  Card emperor = board.Place(me, LOCATION_MZONE, 13076804);
  EXPECT_EQ(emperor.GetAttack(), 3000);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Banish(opponent, theirs).Resolve();
  EXPECT_EQ(emperor.GetAttack(), 5000);
  board.EndTurn().Resolve();
  EXPECT_EQ(emperor.GetAttack(), 3000);
}

TEST(Chaos, TheEmperorAttacksEveryMonsterAndBanishesWhatItDestroys) {
  Board board;
  Card emperor = board.Place(me, LOCATION_MZONE, 13076804);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(emperor, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(emperor.GetAttack(), 5000);
  board.Attack(emperor, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
}

TEST(Chaos, TheEmperorRemovedByTheOpponentCallsAnotherChaosSynchro) {
  for (Player remover : {opponent, me}) {
    Board board;
    Card emperor = board.Place(me, LOCATION_MZONE, 13076804);
    board.Place(me, LOCATION_EXTRA, 13076804);
    Card other = board.Place(me, LOCATION_EXTRA, 22850702);
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 8});
    Play play = board.Destroy(remover, emperor);
    if (remover == me) {
      play.NeverOffering(emperor).Resolve();
      continue;
    }
    play.Trigger(emperor).Offering({other}).Choose({other}).Decline(other).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

TEST(Chaos, TheEmperorsCallIsOncePerTurn) {
  Board board;
  Card emperor = board.Place(me, LOCATION_MZONE, 13076804);
  Card copy = board.Place(me, LOCATION_MZONE, 13076804);
  Card other = board.Place(me, LOCATION_EXTRA, 22850702);
  board.Place(me, LOCATION_EXTRA, 3040496);
  board.Destroy(opponent, emperor).Trigger(emperor).Choose({other}).Decline(other).Resolve();
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
}

TEST(Chaos, TheEmperorIsMadeOfALightTunerAndDarkMonsters) {
  struct Case {
    Attribute tuner, other;
    bool offered;
  };
  for (auto [tuner, other, offered] : {Case{ATTRIBUTE_LIGHT, ATTRIBUTE_DARK, true},
                                       {ATTRIBUTE_DARK, ATTRIBUTE_DARK, false},
                                       {ATTRIBUTE_LIGHT, ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card emperor = board.Place(me, LOCATION_EXTRA, 13076804);
    board.Place(me, LOCATION_MZONE, Tuner(tuner));
    board.Place(me, LOCATION_MZONE, Level(other));
    EXPECT_EQ(board.CanSpecialSummon(emperor), offered);
  }
}

TEST(Chaos, TheGuardiansProtectionsFollowItsMaterials) {
  struct Case {
    Attribute tuner, other;
    bool immune, sturdy;
  };
  for (auto [tuner, other, immune, sturdy] : {Case{ATTRIBUTE_LIGHT, ATTRIBUTE_LIGHT, true, false},
                                              {ATTRIBUTE_EARTH, ATTRIBUTE_DARK, false, true},
                                              {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK, true, true}}) {
    Board board;
    Card guardian = board.Place(me, LOCATION_EXTRA, 22850702);
    Card first = board.Place(me, LOCATION_MZONE, Tuner(tuner));
    Card second = board.Place(me, LOCATION_MZONE, Level(other));
    Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.SpecialSummon(guardian)
        .Choose({first, second})
        .Trigger(guardian)
        .Choose({target})
        .Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(guardian.GetFlagEffectLabel(22850702),
              static_cast<int>((tuner | other) & (ATTRIBUTE_LIGHT | ATTRIBUTE_DARK)));
    Card weak = board.Place(me, LOCATION_MZONE, {.attack = 0});
    Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
    board.EndTurn().Resolve();
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    Ignition(theirs, LOCATION_MZONE).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
    board.Activate(theirs).Choose({synchro}).Resolve();
    EXPECT_EQ(synchro.IsOnField(), immune);
    board.Attack(theirs, weak).Resolve();
    EXPECT_EQ(weak.IsOnField(), sturdy);
  }
}

TEST(Chaos, TheGuardianAnswersASummonThatWasNotTheLastThingDone) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, 22850702);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(guardian, after, {.ignore_revive_limit = true})
      .Trigger(guardian)
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

TEST(Chaos, TheGuardiansImmunityIsOnlyToActivatedMonsterEffects) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, 22850702);
  guardian.RegisterFlagEffect(22850702, RESET_EVENT | RESETS_STANDARD, {.label = ATTRIBUTE_LIGHT});
  board.Destroy(opponent, guardian).Resolve();  // a Spell's effect
  EXPECT_FALSE(guardian.IsOnField());
}

TEST(Chaos, TheSoldierSummonsItselfWithALightAndADarkMonster) {
  Board board;
  Card soldier = board.Place(me, LOCATION_HAND, 26873574);
  Card light = board.Place(me, LOCATION_GRAVE, kLight);
  board.Place(me, LOCATION_GRAVE, kLight);
  board.Place(me, LOCATION_MZONE, kDark);  // on the field, not in the Graveyard
  EXPECT_FALSE(board.CanSpecialSummon(soldier));
  Card dark = board.Place(me, LOCATION_GRAVE, kDark);
  board.SpecialSummon(soldier).Choose({light, dark}).Resolve();
  EXPECT_TRUE(soldier.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(light.IsLocation(LOCATION_REMOVED) && dark.IsLocation(LOCATION_REMOVED));
}

TEST(Chaos, TheSoldierBanishesOneCardForEachFieldSpell) {
  Board board;
  Card soldier = board.Place(me, LOCATION_MZONE, 26873574);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(soldier));
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(soldier).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(soldier));
}

TEST(Chaos, TheSoldierShieldsLightAndDarkMonstersWhileAFieldSpellIsUp) {
  for (bool field : {true, false}) {
    Board board({.turn_player = opponent});
    Card soldier = board.Place(me, LOCATION_MZONE, 26873574);
    Card dark = board.Place(me, LOCATION_MZONE, kDark);
    Card earth = board.Place(me, LOCATION_MZONE, {});
    if (field) board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
    board.Activate(spell)
        .Offering(field ? std::initializer_list<Card>{earth}
                        : std::initializer_list<Card>{soldier, dark, earth})
        .Choose({earth})
        .Resolve();
    EXPECT_FALSE(earth.IsOnField());
  }
}

TEST(Chaos, TheDragonExcavatesFiveOnItsSynchroSummon) {
  Board board({.deck = 0});
  Card dragon = board.Place(me, LOCATION_EXTRA, 3040496);
  Card tuner = board.Place(me, LOCATION_MZONE, Tuner(ATTRIBUTE_EARTH));
  Card other = board.Place(me, LOCATION_MZONE, Level(ATTRIBUTE_EARTH));
  Group deck = board.Fill(me, LOCATION_DECK, 4, {});
  Card light = board.Place(me, LOCATION_DECK, kLight);
  board.SpecialSummon(dragon)
      .Choose({tuner, other})
      .Trigger(dragon)
      .Inspect([] { ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, me, LOCATION_DECK); })
      .Yes()
      .Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_HAND));
  for (Card c : deck) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(Chaos, TheDragonNeedsFiveCardsAndMayAddNothing) {
  for (int cards : {4, 5}) {
    Board board({.deck = 0});
    Card dragon = board.Place(me, LOCATION_EXTRA, 3040496);
    Card tuner = board.Place(me, LOCATION_MZONE, Tuner(ATTRIBUTE_EARTH));
    Card other = board.Place(me, LOCATION_MZONE, Level(ATTRIBUTE_EARTH));
    board.Fill(me, LOCATION_DECK, cards - 1, {});
    Card dark = board.Place(me, LOCATION_DECK, kDark);
    Play play = board.SpecialSummon(dragon).Choose({tuner, other});
    if (cards == 4) {
      play.NeverOffering(dragon).Resolve();
      continue;
    }
    play.Trigger(dragon).No().Resolve();
    EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Chaos, TheDragonRevivesForALightAndADarkMonsterAndIsBanishedOnLeaving) {
  Board board;
  Card dragon = board.Place(me, LOCATION_GRAVE, 3040496, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card light = board.Place(me, LOCATION_HAND, kLight);
  board.Place(me, LOCATION_GRAVE, kLight);
  EXPECT_FALSE(board.CanActivate(dragon));
  Card dark = board.Place(me, LOCATION_MZONE, kDark);  // not face-up in the Graveyard's place
  EXPECT_FALSE(board.CanActivate(dragon));
  Card grave_dark = board.Place(me, LOCATION_GRAVE, kDark);
  board.Activate(dragon).Choose({light, grave_dark}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dark.IsOnField());
  board.Destroy(opponent, dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
}

TEST(Chaos, TheDragonThatLeftTheGraveyardIsNotRevived) {
  Board board;
  Card dragon = board.Place(me, LOCATION_GRAVE, 3040496, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card light = board.Place(me, LOCATION_HAND, kLight);
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  board.Activate(dragon)
      .Choose({light, dark})
      .Meanwhile([&] { Duel::Remove(dragon, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(light.IsLocation(LOCATION_REMOVED)) << "the cost is paid";
}

TEST(Chaos, TheDragonRevivesOncePerTurn) {
  Board board;
  Card dragon = board.Place(me, LOCATION_GRAVE, 3040496, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card copy = board.Place(me, LOCATION_GRAVE, 3040496, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Fill(me, LOCATION_HAND, 2, kLight);
  board.Fill(me, LOCATION_HAND, 2, kDark);
  board.Activate(dragon).ChooseAny(2).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(copy));
}

// ---- Spells and Traps

TEST(Chaos, TheRitualSpellMayBanishADarkMagicianOrWhiteDragonFromTheGraveyard) {
  struct Case {
    Passcode in_grave;
    bool spirit_elimination;
    bool offered;
  };
  for (auto [in_grave, spirit_elimination, offered] : {Case{CARD_DARK_MAGICIAN, false, true},
                                                       {CARD_DARK_MAGICIAN, true, false},
                                                       {0, false, false}}) {
    Board board;
    Card ritual = board.Place(me, LOCATION_HAND, kChaosRitual);
    Card small = board.Place(me, LOCATION_MZONE, {.level = 1});
    Card material = in_grave ? board.Place(me, LOCATION_GRAVE, in_grave)
                             : board.Place(me, LOCATION_GRAVE, {.level = 7});
    if (spirit_elimination) board.Affect(me, CARD_SPIRIT_ELIMINATION);
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    EXPECT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_REMOVE, 1, me, LOCATION_GRAVE); })
        .Choose({small, material})
        .Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned());
    EXPECT_TRUE(material.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(small.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Chaos, TheRitualSpellSummonsOnlyChaosAndNumberCRituals) {
  for (Archetype set : {SET_CHAOS, SET_NUMBER_C, SET_BLUE_EYES}) {
    Board board;
    board.Place(me, LOCATION_HAND,
                {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {set}, .level = 4});
    board.Place(me, LOCATION_MZONE, {.level = 4});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kRitualSpell)),
              set != SET_BLUE_EYES);
  }
}

TEST(Chaos, TheIllusionHidesAMonsterAndTurnsTheOpponentsSpell) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 2372506);
  Card hidden = board.Place(me, LOCATION_MZONE, {});
  hidden.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  Card a = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card b = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card c = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DamageOpponent(1000)).Register();
  board.Activate(spell).Respond(trap).Choose({a, b, c}).By(opponent).Choose({a}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  for (Card card : {b, c}) {
    EXPECT_TRUE(card.IsLocation(LOCATION_MZONE) && card.IsFacedown());
    EXPECT_TRUE(card.IsCode(2372506));
    EXPECT_EQ(card.GetLevel(), 8);
    EXPECT_TRUE(card.IsRace(RACE_SPELLCASTER) && card.IsAttribute(ATTRIBUTE_DARK));
    EXPECT_EQ(card.GetAttack(), 0);
  }
  EXPECT_EQ(hidden.GetPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(Chaos, TheIllusionStopsBeforeSummoningAndLeavesTheEffectAlone) {
  Board board({.turn_player = opponent, .deck = 0});
  Card trap = board.Place(me, LOCATION_SZONE, 2372506);
  Card hidden = board.Place(me, LOCATION_MZONE, {});
  hidden.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DamageOpponent(1000)).Register();
  board.Activate(spell)
      .Respond(trap)
      .Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_TRUE(hidden.IsFaceup());
}

TEST(Chaos, TheIllusionLeavesAMonsterUnderInterventionFaceup) {
  Board board({.turn_player = opponent, .deck = 0});
  Card trap = board.Place(me, LOCATION_SZONE, 2372506);
  Card hidden = board.Place(me, LOCATION_MZONE, {});
  hidden.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  board.Affect(hidden, EFFECT_LIGHT_OF_INTERVENTION);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::DamageOpponent(1000)).Register();
  board.Activate(spell).Respond(trap).ChooseAny(3).By(opponent).ChooseAny().Resolve();
  EXPECT_EQ(hidden.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Chaos, TheIllusionAnswersOnlyTheOpponentsMonsterEffectsAndNormalCards) {
  struct Case {
    Player by;
    CardType type;
    bool offered;
  };
  for (auto [by, type, offered] : {Case{opponent, TYPE_TRAP, true},
                                   {opponent, TYPE_SPELL | TYPE_CONTINUOUS, false},
                                   {me, TYPE_SPELL, false}}) {
    Board board({.turn_player = by, .deck = 0});
    Card trap = board.Place(me, LOCATION_SZONE, 2372506);
    board.Place(me, LOCATION_MZONE, {}).GetMetatable().listed_names = {
        CARD_LIGHT_AND_DARKNESS_RITUAL};
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    Card card = type == TYPE_TRAP ? board.PlaceQuick(by, TYPE_TRAP, action::Recover(100))
                                  : board.Place(by, LOCATION_HAND, {.type = type});
    if (type != TYPE_TRAP) Activation(card).Does(action::Recover(100)).Register();
    if (offered) {
      board.Activate(card).Respond(trap).ChooseAny(3).By(opponent).ChooseAny().Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
    } else {
      board.Activate(card).NeverOffering(trap).Resolve();
    }
  }
}

TEST(Chaos, TheIllusionNeedsThreeNames) {
  Board board({.turn_player = opponent, .deck = 0});
  Card trap = board.Place(me, LOCATION_SZONE, 2372506);
  board.Place(me, LOCATION_MZONE, {}).GetMetatable().listed_names = {
      CARD_LIGHT_AND_DARKNESS_RITUAL};
  Card first = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.code = first.GetCode(), .type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Ignition(theirs, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Activate(theirs).NeverOffering(trap).Resolve();
}

TEST(Chaos, TheOfferingSendsALightAndADarkCardWithinTheTargetsAttack) {
  struct Case {
    int light, dark;
    Attribute second;
    bool offered;
  };
  for (auto [light, dark, second, offered] : {Case{1000, 1000, ATTRIBUTE_DARK, true},
                                              {1000, 1001, ATTRIBUTE_DARK, false},
                                              {500, 500, ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 25750986);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card first = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .attack = light});
    Card other = board.Place(me, LOCATION_DECK, {.attribute = second, .attack = dark});
    EXPECT_EQ(board.CanActivate(trap), offered);
    if (!offered) continue;
    board.Activate(trap).Choose({target}).Choose({first, other}).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .attack = 0});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .attack = 0});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 25750986)));
  }
}

TEST(Chaos, AfterTheOfferingOneMonsterEffectInTheGraveyardIsAllowed) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 25750986);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_DECK, kLight);
  board.Place(me, LOCATION_DECK, kDark);
  Card first = board.Place(me, LOCATION_GRAVE);
  Card second = board.Place(me, LOCATION_GRAVE);
  for (Card c : {first, second}) Ignition(c, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  board.Activate(trap).Choose({target}).Meanwhile([&] { target.UpdateAttack(-1500); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3) << "no pair fits any more";
  board.Activate(first).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Chaos, TheOfferingSendsNothingOnceItsTargetIsFacedown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 25750986);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card light = board.Place(me, LOCATION_DECK, kLight);
  board.Place(me, LOCATION_DECK, kDark);
  board.Activate(trap)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_DECK));
}

TEST(Chaos, TheVanishingBanishesFacedownWhileASpellcasterStands) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15256925);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 7});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 8});
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED) && theirs.IsFacedown());
}

TEST(Chaos, TheVanishingDestroyedByTheOpponentCallsItsMonster) {
  for (Player destroyer : {opponent, me}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 15256925);
    Card called = board.Place(me, LOCATION_DECK, 40737112);
    board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 8});
    Play play = board.Destroy(destroyer, trap);
    if (destroyer == me) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.Trigger(trap).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me));
  }
}

// The monsters it calls are not named by it: cards that look for a card naming them pass it by.
TEST(Chaos, TheVanishingNamesNoCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15256925);
  EXPECT_FALSE(trap.ListsCode(30208479));
  EXPECT_FALSE(trap.ListsCode(40737112));
}

}  // namespace
