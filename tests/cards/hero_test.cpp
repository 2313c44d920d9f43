#include "board.h"

namespace {

// ---- Main-deck HERO monsters
constexpr Passcode kMaskedCaller = 10808715, kExcavator = 13093792, kGuardian = 13256226,
                   kDarkHerald = 13650422, kBooster = 14124483, kStacker = 16605586,
                   kHalver = 17132130, kVisionPlacer = 18094166, kBurner = 25158975,
                   kReviver = 26964762, kVisionMiller = 27780618, kTwinStriker = 28355718,
                   kSubstitute = 30583090, kRescuer = 24103628;
constexpr Passcode kTwinToken = 28355719;

const Plain kHero = {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}};
const Plain kMasked = {.type = TYPE_EFFECT, .setcodes = {SET_MASKED_HERO}};
const Plain kDestiny = {
    .type = TYPE_EFFECT, .setcodes = {SET_DESTINY_HERO}, .attribute = ATTRIBUTE_DARK};
const Plain kVision = {.type = TYPE_EFFECT, .setcodes = {SET_VISION_HERO}};
const Plain kNormalSpell = {.type = TYPE_SPELL};

// It comes out of the hand for a HERO banished from the Graveyard; either summon lets it add a
// Masked HERO of another name, from the Graveyard or from the Deck (shown), once per turn between
// them.
TEST(Hero, TheMaskedCallerComesOutAndSearchesOncePerTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kMaskedCaller);
  Card fallen = board.Place(me, LOCATION_GRAVE, kHero);
  Card in_deck = board.Place(me, LOCATION_DECK, kMasked);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kMasked);
  board.Place(me, LOCATION_DECK, kMaskedCaller);
  board.Activate(caller)
      .Choose({fallen})
      .Trigger(caller)
      .Offering({in_deck, in_grave})
      .Choose({in_deck})
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fallen.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(in_deck, opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kMaskedCaller)));
  Card second = board.Place(me, LOCATION_HAND, kMaskedCaller);
  board.Summon(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_GRAVE));

  Board other;
  Card summoned = other.Place(me, LOCATION_HAND, kMaskedCaller);
  Card graved = other.Place(me, LOCATION_GRAVE, kMasked);
  other.Summon(summoned).Trigger(summoned).Resolve();
  EXPECT_TRUE(graved.IsLocation(LOCATION_HAND));
}

TEST(Hero, TheMaskedCallerNeedsAHeroInTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kMaskedCaller);
  board.Place(me, LOCATION_MZONE, kHero);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(caller));
}

// A Normal Spell excavated goes to the Graveyard, where it can be used once from the next turn on;
// any other card goes to the bottom of the Deck.
TEST(Hero, TheExcavatorLendsAnExcavatedNormalSpellAnotherUse) {
  Board board;
  Card excavator = board.Place(me, LOCATION_MZONE, kExcavator);
  Card spell = board.Place(me, LOCATION_DECK, kNormalSpell);
  Activation(spell).Does(action::Recover(500)).Register();
  board.Activate(excavator).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell));
  EXPECT_FALSE(board.CanActivate(excavator));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
  EXPECT_FALSE(board.CanActivate(spell));

  Board other;
  Card digger = other.Place(me, LOCATION_MZONE, kExcavator);
  Card monster = other.Place(me, LOCATION_DECK, Plain{});
  other.Activate(digger).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  EXPECT_EQ(monster.GetSequence(), 0);
}

// A Spell that targets keeps targeting when used from the Graveyard.
TEST(Hero, TheExcavatedSpellStillTargets) {
  Board board;
  Card excavator = board.Place(me, LOCATION_MZONE, kExcavator);
  Card spell = board.Place(me, LOCATION_DECK, kNormalSpell);
  Activation(spell).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(excavator).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Choose({target}).Respond(watcher).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// From the hand it answers only an attack by an opposing monster, comes out in Defense Position and
// cannot be destroyed by battle.
TEST(Hero, TheGuardianAnswersTheOpponentsAttacks) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker).By(me).Trigger(guardian).By(opponent).Yes().Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(guardian.IsDefensePos());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  Board mine;
  Card waiting = mine.Place(me, LOCATION_HAND, kGuardian);
  Card own = mine.Place(me, LOCATION_MZONE, Plain{});
  mine.Attack(own).NeverOffering(waiting).Resolve();
}

TEST(Hero, TheGuardianSearchesAndTradesItselfForANormalElementalHero) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card poly = board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  board.Place(me, LOCATION_DECK, kNormalSpell);
  board.SummonByEffect(guardian).Trigger(guardian).Offering({poly}).Choose({poly}).Resolve();
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  Card second = board.Place(me, LOCATION_HAND, kGuardian);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  Card normal = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ELEMENTAL_HERO}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_ELEMENTAL_HERO}});
  board.Place(me, LOCATION_DECK, kHero);
  board.Activate(guardian, 2).Choose({normal}).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE) && normal.IsControler(me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kGuardian), 2));
}

TEST(Hero, TheDarkHeraldSearchesAndAttacksOnlyBesideAFusionMonster) {
  Board board;
  Card herald = board.Place(me, LOCATION_HAND, kDarkHerald);
  Card dark_fusion = board.Place(me, LOCATION_DECK, CARD_DARK_FUSION);
  board.Place(me, LOCATION_DECK, kDarkHerald);
  board.Activate(herald).Offering({dark_fusion}).Choose({dark_fusion}).Resolve();
  EXPECT_TRUE(dark_fusion.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, CARD_DARK_FUSION);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDarkHerald)));
  Card fielded = board.Place(me, LOCATION_MZONE, kDarkHerald);
  EXPECT_FALSE(board.CanAttack(fielded));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanAttack(fielded));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  EXPECT_TRUE(board.CanAttack(fielded));
}

// From the hand it gives any face-up HERO 2500 ATK, in the Damage Step too; on the field it gains
// the ATK that the HERO discarded for it had.
TEST(Hero, TheBoosterRaisesAHerosAttack) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card hero = board.Place(me, LOCATION_MZONE, kHero);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_HERO}, .attack = 3000});
  board.Attack(hero, theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, booster)
      .Choose({hero})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(hero.GetAttack(), 3500);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kBooster), 0));
  board.EndTurn().Resolve();
  EXPECT_EQ(hero.GetAttack(), 1000);

  Board field;
  Card fielded = field.Place(me, LOCATION_MZONE, kBooster);
  Card discarded = field.Place(me, LOCATION_HAND, {.setcodes = {SET_HERO}, .attack = 1800});
  field.Place(me, LOCATION_HAND, {.attack = 2000});
  Card stronger = field.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  field.Attack(fielded, stronger)
      .RespondWhen([] { return Duel::IsDamageStep(); }, fielded)
      .Choose({discarded})
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(stronger.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(fielded.GetAttack(), 2800);
  field.Place(me, LOCATION_HAND, kHero);
  EXPECT_FALSE(field.CanActivate(fielded));

  // Turned face-down before it resolves, it gains nothing, though the discard is made.
  Board flipped;
  Card turned = flipped.Place(me, LOCATION_MZONE, kBooster);
  Card spent = flipped.Place(me, LOCATION_HAND, {.setcodes = {SET_HERO}, .attack = 1800});
  flipped.Activate(turned)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
  flipped.Do(me, [&](const Call&) { Duel::ChangePosition(turned, POS_FACEUP_ATTACK); }).Resolve();
  EXPECT_EQ(turned.GetAttack(), 1000);
}

TEST(Hero, TheBoostersHandEffectTargetsEitherSide) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kHero);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(booster).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 3500);

  // A target turned face-down before it resolves gains nothing.
  Board flipped;
  Card hand = flipped.Place(me, LOCATION_HAND, kBooster);
  Card hero = flipped.Place(me, LOCATION_MZONE, kHero);
  flipped.Activate(hand)
      .Meanwhile([&] { Duel::ChangePosition(hero, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  flipped.Do(me, [&](const Call&) { Duel::ChangePosition(hero, POS_FACEUP_ATTACK); }).Resolve();
  EXPECT_EQ(hero.GetAttack(), 1000);
}

// It may put a Destiny HERO from the Graveyard or the Deck on top of the Deck; once per Duel it
// comes back from the Graveyard beside another Destiny HERO.
TEST(Hero, TheStackerPutsADestinyHeroOnTop) {
  Board board;
  Card stacker = board.Place(me, LOCATION_HAND, kStacker);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kDestiny);
  board.Summon(stacker).Trigger(stacker).Choose({in_grave}).Resolve();
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_DECK));
  EXPECT_EQ(in_grave.GetSequence(), Duel::GetFieldGroupCount(me, LOCATION_DECK) - 1);
  board.Place(me, LOCATION_GRAVE, kDestiny);
  Card again = board.Place(me, LOCATION_HAND, kStacker);
  board.SummonByEffect(again).NeverOffering(again).Resolve();

  Board deck;
  Card from_deck = deck.Place(me, LOCATION_HAND, kStacker);
  Card buried = deck.Place(me, LOCATION_DECK, kDestiny, {.sequence = 0});
  deck.SummonByEffect(from_deck).Trigger(from_deck).Resolve();
  EXPECT_EQ(buried.GetSequence(), Duel::GetFieldGroupCount(me, LOCATION_DECK) - 1);
}

// A Destiny HERO Fusion Monster taken from the Graveyard goes to the Extra Deck, and then the top
// of the Deck is not shown.
TEST(Hero, TheStackerSendsAnExtraDeckMonsterHome) {
  Board board;
  Card stacker = board.Place(me, LOCATION_HAND, kStacker);
  Card fusion =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .setcodes = {SET_DESTINY_HERO}});
  Card top = board.Place(me, LOCATION_DECK, Plain{});
  board.Summon(stacker).Trigger(stacker).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.WasShown(top));
}

TEST(Hero, TheStackerReturnsOncePerDuel) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kStacker);
  Card second = board.Place(me, LOCATION_GRAVE, kStacker);
  EXPECT_FALSE(board.CanActivate(first, 1));
  board.Place(me, LOCATION_GRAVE, kDestiny);
  board.Activate(first, 1).Decline(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(second, 1));
}

// Summoned by its own Tributes, it halves the opponent's Life Points in their next Standby Phase.
TEST(Hero, TheHalverTributesThreeIncludingADestinyHero) {
  Board board;
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  Group plain = board.Fill(me, LOCATION_MZONE, 3);
  EXPECT_FALSE(board.CanSpecialSummon(halver));
  Card destiny = board.Place(me, LOCATION_MZONE, kDestiny);
  board.SpecialSummon(halver).Choose({plain[0], plain[1], destiny}).Resolve();
  EXPECT_TRUE(halver.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 4000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 4000);

  Board other;
  Card summoned = other.Place(me, LOCATION_HAND, kHalver);
  other.SummonByEffect(summoned, {.ignore_conditions = true}).Resolve();
  other.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// It comes out of the hand for another HERO monster discarded, and on summon places a Vision HERO
// of another name from the Deck as a Continuous Trap, binding its player to HEROes from the Extra
// Deck.
TEST(Hero, TheVisionPlacerPlacesAVisionHeroAndLocksTheExtraDeck) {
  Board board;
  Card placer = board.Place(me, LOCATION_HAND, kVisionPlacer);
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(placer));
  Card discarded = board.Place(me, LOCATION_HAND, kHero);
  Card vision = board.Place(me, LOCATION_DECK, kVision);
  board.Place(me, LOCATION_DECK, kVisionPlacer);
  board.Activate(placer).Choose({discarded}).Trigger(placer).Offering({vision}).Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
  ASSERT_TRUE(vision.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(vision.IsContinuousTrap());
  board.Place(me, LOCATION_HAND, kHero);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kVisionPlacer)));
  board.Place(me, LOCATION_DECK, kVision);
  Card second = board.Place(me, LOCATION_HAND, kVisionPlacer);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  Card outsider = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card hero_fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_HERO}});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, outsider));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, hero_fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, outsider));
}

// With no free zone as it resolves it places nothing and locks nothing; with a zone free and
// nothing left to place, the lock still comes.
TEST(Hero, TheVisionPlacersLockNeedsAFreeZone) {
  for (bool zone_free : {false, true}) {
    Board board;
    Card placer = board.Place(me, LOCATION_HAND, kVisionPlacer);
    Card vision = board.Place(me, LOCATION_DECK, kVision);
    Card outsider = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    board.Summon(placer)
        .Trigger(placer)
        .Meanwhile([&] {
          if (zone_free) {
            Duel::SendtoGrave(vision, REASON_EFFECT);
          } else {
            board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(me, outsider), !zone_free) << zone_free;
  }
}

TEST(Hero, TheVisionMillerMillsAHeroAndBanishesOneForPolymerization) {
  Board board;
  Card miller = board.Place(me, LOCATION_HAND, kVisionMiller);
  Card hero = board.Place(me, LOCATION_DECK, kHero);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Summon(miller).Trigger(miller).Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_DECK, kHero);
  Card second = board.Place(me, LOCATION_HAND, kVisionMiller);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  Card poly = board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  board.Activate(miller).Choose({hero}).Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_GRAVE, kHero);
  board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  EXPECT_FALSE(board.CanActivate(miller));
}

// Where monsters are banished from the field in place of the Graveyard, it takes a face-up HERO
// from the field, never a face-down one.
TEST(Hero, TheVisionMillersCostUnderBanishmentFromTheField) {
  Board board;
  board.Affect(me, kBanishFromFieldInstead);
  board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  Card graved = board.Place(me, LOCATION_GRAVE, kHero);
  Card hidden = board.Place(me, LOCATION_MZONE, kHero, {.position = POS_FACEDOWN_DEFENSE});
  Card miller = board.Place(me, LOCATION_MZONE, kVisionMiller);
  board.Activate(miller).Offering({miller}).Resolve();
  EXPECT_TRUE(miller.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(graved.IsLocation(LOCATION_GRAVE));
}

const Plain kDarkFodder = {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND};

// From the Graveyard, for 3 DARK or Warrior monsters banished (not itself), once per turn; the 2000
// damage comes in the next Standby Phase, whether or not it stays.
TEST(Hero, TheBurnerComesBackForThreeBanishedAndBurnsNextStandby) {
  Board board;
  Card burner = board.Place(me, LOCATION_GRAVE, kBurner);
  Card second = board.Place(me, LOCATION_HAND, kBurner);
  Group fodder = board.Fill(me, LOCATION_GRAVE, 2, kDarkFodder);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY});
  EXPECT_FALSE(board.CanSpecialSummon(burner));
  Card warrior = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.SpecialSummon(burner).Choose({fodder[0], fodder[1], warrior}).Trigger(burner).Resolve();
  EXPECT_TRUE(burner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_REMOVED));
  board.Fill(me, LOCATION_GRAVE, 3, kDarkFodder);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Destroy(opponent, burner).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

TEST(Hero, TheBurnerSummonedOtherwiseBurnsNothing) {
  Board board;
  Card burner = board.Place(me, LOCATION_HAND, kBurner);
  board.SummonByEffect(burner, {.ignore_conditions = true}).NeverOffering(burner).Resolve();
  EXPECT_TRUE(burner.IsLocation(LOCATION_MZONE));
}

// When the opponent activates a card, it Fusion Summons a DARK or Warrior Fusion Monster, taking
// materials from the Graveyard too, and shuffles them into the Deck.
TEST(Hero, TheBurnerFusionSummonsInAnswerShufflingTheMaterials) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner, {.summoned = SUMMON_TYPE_SPECIAL});
  Card in_hand = board.Place(me, LOCATION_HAND, Plain{});
  Card in_grave = board.Place(me, LOCATION_GRAVE, Plain{});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_DARK});
  Fusion::AddProcMix(fusion, {in_hand.GetCode(), in_grave.GetCode()});
  Card quick = board.PlaceQuick(me);
  board.Activate(quick).NeverOffering(burner).Resolve();
  Card theirs = board.PlaceQuick(opponent);
  board.Activate(theirs).Respond(burner).Choose({in_hand, in_grave}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_DECK));
  Card again = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_DARK});
  Fusion::AddProcMix(again, {board.Place(me, LOCATION_HAND, Plain{}).GetCode(),
                             board.Place(me, LOCATION_HAND, Plain{}).GetCode()});
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(burner).Resolve();
}

TEST(Hero, TheBurnerFusesOnlyDarkOrWarriorMonsters) {
  struct Case {
    Attribute attribute;
    Race race;
    bool offered;
  };
  for (auto [attribute, race, offered] : {Case{ATTRIBUTE_DARK, RACE_FAIRY, true},
                                          {ATTRIBUTE_LIGHT, RACE_WARRIOR, true},
                                          {ATTRIBUTE_LIGHT, RACE_FAIRY, false}}) {
    Board board;
    Card burner = board.Place(me, LOCATION_MZONE, kBurner, {.summoned = SUMMON_TYPE_SPECIAL});
    Card a = board.Place(me, LOCATION_HAND, Plain{});
    Card b = board.Place(me, LOCATION_HAND, Plain{});
    Card fusion = board.Place(me, LOCATION_EXTRA,
                              {.type = TYPE_FUSION, .attribute = attribute, .race = race});
    Fusion::AddProcMix(fusion, {a.GetCode(), b.GetCode()});
    Card quick = board.PlaceQuick(opponent);
    if (offered) {
      board.Activate(quick).Respond(burner).Choose({a, b}).Resolve();
      EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    } else {
      board.Activate(quick).NeverOffering(burner).Resolve();
    }
  }
}

const Plain kDestinySpell = {.type = TYPE_SPELL, .setcodes = {SET_DESTINY_HERO}};

// With 3 Destiny HERO cards in the Graveyard before the discard, it revives one to the opponent's
// field in Defense Position, itself included.
TEST(Hero, TheReviverRevivesADestinyHeroToTheOpponentsField) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Fill(me, LOCATION_GRAVE, 2, kDestinySpell);
  EXPECT_FALSE(board.CanActivate(reviver));
  board.Place(me, LOCATION_GRAVE, kDestinySpell);
  board.Activate(reviver).Choose({reviver}).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(reviver.IsControler(opponent));
  EXPECT_TRUE(reviver.IsDefensePos());
}

// While it is face-up, the Spells of its controller resolve negated and are destroyed.
TEST(Hero, TheReviverNegatesItsControllersSpells) {
  Board board;
  board.Place(me, LOCATION_MZONE, kReviver);
  Card spell = board.Place(me, LOCATION_HAND, kNormalSpell);
  Activation(spell).Does(action::Recover(500)).Register();
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_QUICKPLAY},
                            {.position = POS_FACEDOWN});
  Activation(theirs).Does(action::Recover(500)).Register();
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Activate(theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

// In its player's Standby Phase, banished with another Destiny HERO, it has each player put a
// Normal Spell of their choice on top of their Deck.
TEST(Hero, TheReviverStacksBothDecksInItsStandbyPhase) {
  Board board({.turn_player = opponent});
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card other = board.Place(me, LOCATION_GRAVE, kDestiny);
  Card mine = board.Place(me, LOCATION_DECK, kNormalSpell, {.sequence = 0});
  Card theirs = board.Place(opponent, LOCATION_DECK, kNormalSpell, {.sequence = 0});
  board.EndTurn().Trigger(reviver).Choose({mine}).By(opponent).Choose({theirs}).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(mine.GetSequence(), Duel::GetFieldGroupCount(me, LOCATION_DECK) - 1);
  EXPECT_EQ(theirs.GetSequence(), Duel::GetFieldGroupCount(opponent, LOCATION_DECK) - 1);
}

TEST(Hero, TheTwinStrikerAttacksTwiceAndCannotBeSpecialSummoned) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kTwinStriker);
  board.Attack(striker).Resolve();
  board.Attack(striker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * 2400);
  EXPECT_FALSE(board.CanAttack(striker));
  Card buried = board.Place(me, LOCATION_GRAVE, kTwinStriker);
  board.Do(me, [&](const Call& call) { Duel::SpecialSummon(buried, call.tp); }).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

// Destroyed in the opponent's turn, it offers two tokens in its player's next Standby Phase; not
// once it has left the Graveyard, nor with one zone free.
TEST(Hero, TheTwinStrikerLeavesTwoTokensAfterItsDestruction) {
  Board board({.turn_player = opponent});
  Card striker = board.Place(me, LOCATION_MZONE, kTwinStriker);
  board.Destroy(opponent, striker).Resolve();
  board.EndTurn().Trigger(striker).Resolve();
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kTwinToken); }));
  EXPECT_EQ(tokens.size(), 2u);

  for (bool banished : {true, false}) {
    Board later({.turn_player = opponent});
    Card fallen = later.Place(me, LOCATION_MZONE, kTwinStriker);
    later.Destroy(opponent, fallen).Resolve();
    if (banished) {
      later.Do(opponent, [&](const Call&) { Duel::Remove(fallen, POS_FACEUP, REASON_EFFECT); })
          .Resolve();
    } else {
      later.Fill(me, LOCATION_MZONE, 4);
    }
    later.EndTurn().NeverOffering(fallen).Resolve();
  }
}

// Its procedure needs a face-up Fusion Monster of the kind that only CARD_DARK_FUSION summons.
TEST(Hero, TheSubstituteComesOutBesideADarkCalledFusion) {
  Board board;
  Card substitute = board.Place(me, LOCATION_HAND, kSubstitute);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanSpecialSummon(substitute));
  fusion.GetMetatable().dark_calling = true;
  board.SpecialSummon(substitute).Resolve();
  EXPECT_TRUE(substitute.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kSubstitute)));
}

// For a HERO sent from the Deck it may stand for one named material of a HERO Fusion Monster only.
TEST(Hero, TheSubstituteReplacesAMaterialOfHeroFusionsOnly) {
  Board board;
  Card substitute = board.Place(me, LOCATION_MZONE, kSubstitute);
  Card sent = board.Place(me, LOCATION_DECK, kHero);
  Card partner = board.Place(me, LOCATION_MZONE, Plain{});
  Card named = board.Place(me, LOCATION_GRAVE, Plain{});
  Card hero_fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .setcodes = {SET_HERO}});
  Card other_fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Fusion::AddProcMix(hero_fusion, {named.GetCode(), partner.GetCode()});
  Fusion::AddProcMix(other_fusion, {named.GetCode(), partner.GetCode()});
  Group pool = substitute + partner;
  EXPECT_FALSE(hero_fusion.CheckFusionMaterial(pool, {.player = me}));
  board.Activate(substitute).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hero_fusion.CheckFusionMaterial(pool, {.player = me}));
  EXPECT_FALSE(other_fusion.CheckFusionMaterial(pool, {.player = me}));
  board.Place(me, LOCATION_DECK, kHero);
  EXPECT_FALSE(board.CanActivate(substitute));
  board.EndTurn().Resolve();
  EXPECT_FALSE(hero_fusion.CheckFusionMaterial(pool, {.player = me}));
}

// Destroyed by battle, it calls a HERO with 1000 or less ATK from the Deck in Defense Position.
TEST(Hero, TheRescuerCallsAWeakHeroWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card weak = board.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}, .attack = 1000});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}, .attack = 1001});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, rescuer).Trigger(rescuer).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(weak.IsDefensePos());

  Board effect;
  Card destroyed = effect.Place(me, LOCATION_MZONE, kRescuer);
  effect.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}, .attack = 0});
  effect.Destroy(opponent, destroyed).NeverOffering(destroyed).Resolve();
}

}  // namespace
