#include "attacker_target.h"
#include "board.h"
#include "fusion_board.h"
#include "while_it_waits.h"

namespace {

// What a chain link declares of an action aimed at a player: no cards, that player, the amount.
void ExpectAmountDeclared(int link, Category category, Player player, int amount) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(link, category);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(std::tuple(info->count, info->player, info->param), std::tuple(0, player, amount));
}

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
  EXPECT_TRUE(other.WasShown(monster, opponent));
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  EXPECT_EQ(monster.GetSequence(), 0);

  // Only its player's Deck counts.
  Board empty({.deck = 0});
  Card idle = empty.Place(me, LOCATION_MZONE, kExcavator);
  empty.Place(opponent, LOCATION_DECK, Plain{});
  EXPECT_FALSE(empty.CanActivate(idle));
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
  EXPECT_EQ(guardian.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE).GetDescription(),
            aux::SystemString(3000));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Once per turn by name: a second copy lets the next attack pass.
  Card second = board.Place(me, LOCATION_HAND, kGuardian);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 1000}), guardian)
      .NeverOffering(second)
      .Resolve();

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

TEST(Hero, TheGuardianThatLeftMeanwhileTradesNothing) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card normal = board.Place(me, LOCATION_DECK, {.setcodes = {SET_ELEMENTAL_HERO}});
  board.Activate(guardian, 2)
      .Meanwhile([&] { Duel::SendtoGrave(guardian, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(normal.IsLocation(LOCATION_DECK));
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
  flipped.ChangePosition(me, turned, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(turned.GetAttack(), 1000);
}

TEST(Hero, TheBoostersHandEffectTargetsEitherSide) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kHero);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(booster).Respond(watcher).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 3500);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets

  // A target turned face-down before it resolves gains nothing.
  Board flipped;
  Card hand = flipped.Place(me, LOCATION_HAND, kBooster);
  Card hero = flipped.Place(me, LOCATION_MZONE, kHero);
  flipped.Activate(hand)
      .Meanwhile([&] { Duel::ChangePosition(hero, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  flipped.ChangePosition(me, hero, POS_FACEUP_ATTACK).Resolve();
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

// The Destiny HERO of another name may be a monster card anywhere on my field: one equipped in my
// Spell & Trap Zone counts, a Destiny HERO Trap that became a monster does not.
TEST(Hero, TheStackerReturnsBesideADestinyHeroMonsterCard) {
  for (bool equipped : {true, false}) {
    SCOPED_TRACE(equipped ? "an equipped monster card" : "a Trap monster");
    Board board;
    Card stacker = board.Place(me, LOCATION_GRAVE, kStacker);
    if (equipped) {
      board.Equip(board.Place(me, LOCATION_SZONE, kDestiny), board.Place(me, LOCATION_MZONE));
    } else {
      Card trap =
          board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_DESTINY_HERO}},
                      {.position = POS_FACEUP});
      board
          .Do(me,
              [trap](const Call& call) {
                trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP, {.level = 4});
                Duel::SpecialSummonStep(trap, call.tp, {.ignore_conditions = true});
                trap.AddMonsterAttributeComplete();
                Duel::SpecialSummonComplete();
              })
          .Resolve();
      ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
    }
    EXPECT_EQ(board.CanActivate(stacker, 1), equipped);
  }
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

  // Banished for a while and back, it keeps its mark.
  Board returned;
  Card back = returned.Place(me, LOCATION_HAND, kHalver);
  Group three = returned.Fill(me, LOCATION_MZONE, 2);
  three.AddCard(returned.Place(me, LOCATION_MZONE, kDestiny));
  returned.SpecialSummon(back).Choose(three).Resolve();
  returned
      .Do(me,
          [&](const Call&) {
            Duel::Remove(back, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(back);
          })
      .Resolve();
  ASSERT_TRUE(back.IsLocation(LOCATION_MZONE));
  returned.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 4000);

  Board other;
  Card summoned = other.Place(me, LOCATION_HAND, kHalver);
  other.SummonByEffect(summoned, {.ignore_conditions = true}).Resolve();
  other.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// With the opponent's next turn skipped whole, or only its Standby Phase, the halving comes in
// their next Standby Phase that is played, once.
TEST(Hero, TheHalverWaitsForTheOpponentsNextStandbyPhaseThatIsPlayed) {
  for (bool whole_turn : {true, false}) {
    Board board;
    Card halver = board.Place(me, LOCATION_HAND, kHalver);
    Group three = board.Fill(me, LOCATION_MZONE, 2);
    three.AddCard(board.Place(me, LOCATION_MZONE, kDestiny));
    board.SpecialSummon(halver).Choose(three).Resolve();
    if (whole_turn) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    } else {
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
      board.EndTurn().Resolve();
    }
    board.EndTurn().Resolve();  // my own Standby Phase does not count
    EXPECT_EQ(Duel::GetTurnCount(), 5);
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << whole_turn;
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 4000) << whole_turn;
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 4000) << whole_turn;
  }
}

// The opponent's next Standby Phase that is played spends the mark even when the halving is
// negated there, or its player cannot activate it: no later Standby Phase of theirs halves.
TEST(Hero, TheHalverKeptFromHalvingInTheOpponentsStandbyPhaseHalvesNoLater) {
  for (bool negated : {true, false}) {
    Board board;
    Card halver = board.Place(me, LOCATION_HAND, kHalver);
    Group three = board.Fill(me, LOCATION_MZONE, 2);
    three.AddCard(board.Place(me, LOCATION_MZONE, kDestiny));
    board.SpecialSummon(halver).Choose(three).Resolve();
    if (negated) {
      Card counter = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_COUNTER},
                                 {.position = POS_FACEDOWN});
      Activation(counter, EVENT_CHAINING).Does(action::NegateActivation()).Register();
      board.EndTurn().Forced(halver).Respond(counter).Resolve();
      EXPECT_TRUE(counter.IsLocation(LOCATION_GRAVE));
    } else {
      board.Affect(me, EFFECT_CANNOT_ACTIVATE).SetReset(RESET_PHASE | PHASE_STANDBY);
      board.EndTurn().Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << negated;
    EXPECT_FALSE(halver.HasFlagEffect(kHalver)) << negated;
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << negated;
  }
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

// It answers a summon that was not the last thing to happen.
TEST(Hero, TheVisionPlacerAnswersASummonAmidAnEffect) {
  Board board;
  Card placer = board.Place(me, LOCATION_HAND, kVisionPlacer);
  Card vision = board.Place(me, LOCATION_DECK, kVision);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(placer, after).Trigger(placer).Resolve();
  EXPECT_TRUE(vision.IsLocation(LOCATION_SZONE));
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
  board.SpecialSummon(burner)
      .Choose({fodder[0], fodder[1], warrior})
      .Trigger(burner)
      .Inspect([] {
        std::optional<OperationInfo> damage = Duel::GetPossibleOperationInfo(1, CATEGORY_DAMAGE);
        ASSERT_TRUE(damage.has_value());
        EXPECT_EQ(damage->player, opponent);
        EXPECT_EQ(damage->param, 2000);
      })
      .Resolve();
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

// A Standby Phase that is skipped hands the damage and the opponent's hint on to the next one that
// is played, which ends both.
TEST(Hero, TheBurnersDamageAndItsHintOutlastASkippedStandbyPhase) {
  Board board;
  Card burner = board.Place(me, LOCATION_HAND, kBurner);
  Group fodder = board.Fill(me, LOCATION_GRAVE, 4, kDarkFodder);
  board.SpecialSummon(burner).Choose({fodder[0], fodder[1], fodder[2]}).Trigger(burner).Resolve();
  auto hinted = [] {
    std::vector<Effect> hints = Duel::GetPlayerEffect(opponent, Code{});
    return hints.size() == 1 && hints[0].GetDescription() == aux::Stringid(kBurner, 3);
  };
  EXPECT_TRUE(hinted());
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(hinted());
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(Duel::GetPlayerEffect(opponent, Code{}).empty());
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
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is the reviver's player's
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
  board.SummonByEffect(buried).Resolve();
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
      later.Banish(opponent, fallen).Resolve();
    } else {
      later.Fill(me, LOCATION_MZONE, 4);
    }
    later.EndTurn().NeverOffering(fallen).Resolve();
  }
}

// Destroyed in its player's own Standby Phase, it waits for the next one: not offered in the phase
// of its destruction, it is in the Standby Phase of its player's next turn.
TEST(Hero, TheTwinStrikerDestroyedInMyStandbyPhaseLeavesItsTokensInMyNextOne) {
  Board board({.turn_player = opponent});
  Card striker = board.Place(me, LOCATION_MZONE, kTwinStriker);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [striker](const Call&) {
                                 Duel::Destroy(striker, REASON_EFFECT);
                               }});
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, trap)
      .NeverOffering(striker)
      .Resolve();
  EXPECT_TRUE(striker.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  board.EndTurn().Trigger(striker).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kTwinToken); })),
            2);
}

// Under a lock on all but a monster of the Token's own data, both Tokens come.
TEST(Hero, TheTwinStrikersTokensComeUnderALockOnAllButTheirData) {
  Board board({.turn_player = opponent});
  Card striker = board.Place(me, LOCATION_MZONE, kTwinStriker);
  board.Destroy(opponent, striker).Resolve();
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(aux::TargetBoolFunction([](Card c) {
    return !(c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_WARRIOR) && c.IsLevel(4) &&
             c.IsAttack(1000) && c.IsDefense(1000));
  }));
  board.EndTurn().Trigger(striker).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(
                Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kTwinToken); })),
            2);
}

TEST(Hero, TheTwinStrikerDeclaresItsTokensOfNoPlayer) {
  Board board;
  Card striker = board.Place(opponent, LOCATION_MZONE, kTwinStriker);
  board.Destroy(me, striker).Resolve();
  board.EndTurn()
      .Trigger(striker)
      .Inspect([] { ExpectDeclaredTokens(1, 2, PLAYER_0, PLAYER_0); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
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

TEST(Hero, TheSubstituteTurnedFaceDownReplacesNothing) {
  Board board;
  Card substitute = board.Place(me, LOCATION_MZONE, kSubstitute);
  board.Place(me, LOCATION_DECK, kHero);
  board.Activate(substitute)
      .Meanwhile([&] { Duel::ChangePosition(substitute, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(substitute.IsHasEffect(EFFECT_FUSION_SUBSTITUTE));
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

// The Masked Caller's search is declared for no player: here it is the opponent's.
TEST(Hero, TheMaskedCallersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card summoned = board.Place(opponent, LOCATION_HAND, kMaskedCaller);
  board.Place(opponent, LOCATION_GRAVE, kMasked);
  board.Summon(summoned)
      .Trigger(summoned)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .Resolve();
}

// What the Guardian and the Dark Herald search or call and what the Burner shuffles are chosen at
// resolution and declared for no player: here the cards are the opponent's.
TEST(Hero, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](int link, Category category, Location places) {
    return [=] { ExpectDeclaredFrom(link, category, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card guardian = board.Place(opponent, LOCATION_HAND, kGuardian);
    board.Place(opponent, LOCATION_DECK, CARD_POLYMERIZATION);
    board.SummonByEffect(guardian)
        .Trigger(guardian)
        .Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_ELEMENTAL_HERO}});
    board.Activate(guardian, 2)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card herald = board.Place(opponent, LOCATION_HAND, kDarkHerald);
    board.Place(opponent, LOCATION_DECK, CARD_DARK_FUSION);
    board.Activate(herald).Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK)).ChooseAny().Resolve();
  }
  {
    Board board;
    Card burner = board.Place(opponent, LOCATION_MZONE, kBurner, {.summoned = SUMMON_TYPE_SPECIAL});
    Card in_hand = board.Place(opponent, LOCATION_HAND, Plain{});
    Card in_grave = board.Place(opponent, LOCATION_GRAVE, Plain{});
    Card fusion =
        board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .attribute = ATTRIBUTE_DARK});
    Fusion::AddProcMix(fusion, {in_hand.GetCode(), in_grave.GetCode()});
    board.Activate(board.PlaceQuick(me))
        .Respond(burner)
        .Inspect(none(2, CATEGORY_TODECK, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE))
        .Choose({in_hand, in_grave})
        .Resolve();
  }
}

// The Vision miller's send and search and the rescuer's call declare the card they will take, for
// no player.
TEST(Hero, WhatTheMillerAndTheRescuerTakeIsDeclared) {
  {
    Board board;
    Card miller = board.Place(me, LOCATION_HAND, kVisionMiller);
    Card hero = board.Place(me, LOCATION_DECK, kHero);
    board.Summon(miller)
        .Trigger(miller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(hero.IsLocation(LOCATION_GRAVE));
    Card polymerization = board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
    board.Activate(miller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(polymerization.IsLocation(LOCATION_HAND));
  }
  Board board({.turn_player = opponent});
  Card rescuer = board.Place(me, LOCATION_MZONE, kRescuer);
  Card weak = board.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}, .attack = 1000});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, rescuer)
      .Trigger(rescuer)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
}

// The Vision placer's own summon declares this card.
TEST(Hero, TheOwnSummonIsDeclared) {
  Board board;
  Card placer = board.Place(me, LOCATION_HAND, kVisionPlacer);
  Card discarded = board.Place(me, LOCATION_HAND, kHero);
  board.Activate(placer)
      .Choose({discarded})
      .Inspect([placer] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, placer, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(placer.IsLocation(LOCATION_MZONE));
}

// The reviver declares the summon of its target, for no player in particular: here it is the
// opponent's.
TEST(Hero, TheTargetedRevivalIsDeclared) {
  Board board({.turn_player = opponent});
  Card reviver = board.Place(opponent, LOCATION_HAND, kReviver);
  board.Fill(opponent, LOCATION_GRAVE, 3, kDestinySpell);
  board.Activate(reviver)
      .Choose({reviver})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, reviver, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE) && reviver.IsControler(me));
}

namespace fusions {

// ---- Fusion and Link monsters

constexpr Passcode kAllAttacker = 10526791, kUnsummonable = 10920352, kGapNeos = 11502550,
                   kPairFusion = 13243124, kSetBreaker = 13293158, kThief = 13708888,
                   kDirect = 14225239, kHalver = 16304628, kCoinNeos = 17032740, kWiper = 19222426,
                   kRevealer = 19324993, kDrawer = 1945387, kSetter = 1948619,
                   kDestroyer = 21947653, kBanishedCounter = 22061412, kOneAttacker = 22093873,
                   kBurner = 22160245, kAttributeCounter = 22908820, kNegator = 23204029,
                   kGraveBurner = 25366484, kTargetNeos = 28677304, kSweeper = 29095552,
                   kFourFold = 29343734;
// Their named materials and the searched Spell.
constexpr Passcode kFireHero = 86188410, kEarthHero = 59793705, kGapPartner = 54959865,
                   kWaterHero = 79979666, kWindHero = 21844576, kLightSpacian = 43237273,
                   kSpacian = 17732278, kLightHero = 20721928, kOtherEarthHero = 84327329,
                   kOtherFireHero = 58932615, kDarkHero = 35809262, kSearchedSpell = 45906428;
constexpr Passcode kNeosSubstitute = 14088859, kOptionalReturn = 42015635,
                   kFusionSubstitute = 30451366;

Plain Hero(Attribute attribute, Archetype set = SET_ELEMENTAL_HERO) {
  return {.setcodes = {set}, .attribute = attribute};
}
Plain Named(Passcode name) { return {.alias = name}; }
Plain Effect_(Attribute attribute = ATTRIBUTE_EARTH) {
  return {.type = TYPE_EFFECT, .attribute = attribute};
}

LaidMaterial InHand(Plain card) { return {.card = card}; }
LaidMaterial OnField(Plain card) { return {.card = card, .place = LOCATION_MZONE}; }

TEST(HeroFusions, MaterialsByNameSetAndAttribute) {
  const Plain kLightNormal = {.attribute = ATTRIBUTE_LIGHT};
  ExpectMaterials({
      {kAllAttacker, {InHand(Named(kFireHero)), InHand(Named(kEarthHero))}, true},
      {kAllAttacker, {InHand(Named(kFireHero)), InHand(Hero(ATTRIBUTE_EARTH))}, false},
      {kDirect, {InHand(Named(kWaterHero)), InHand(Named(kWindHero))}, true},
      {kGraveBurner, {InHand(Named(kDarkHero)), InHand(Named(kLightHero))}, true},
      {kFourFold,
       {InHand(Named(kWindHero)), InHand(Named(kOtherFireHero)), InHand(Named(kOtherEarthHero)),
        InHand(Named(kWaterHero))},
       true},
      {kFourFold,
       {InHand(Named(kWindHero)), InHand(Named(kOtherFireHero)), InHand(Named(kOtherEarthHero))},
       false},
      {kHalver, {InHand(Hero(ATTRIBUTE_WIND)), InHand({.attribute = ATTRIBUTE_EARTH})}, true},
      {kHalver, {InHand(Hero(ATTRIBUTE_WIND)), InHand({.attribute = ATTRIBUTE_WIND})}, false},
      {kDrawer, {InHand(Hero(ATTRIBUTE_WIND)), InHand({.attribute = ATTRIBUTE_FIRE})}, true},
      {kDrawer,
       {InHand(Hero(ATTRIBUTE_WIND, SET_HERO)), InHand({.attribute = ATTRIBUTE_FIRE})},
       false},
      {kBanishedCounter, {InHand(Hero(ATTRIBUTE_WIND)), InHand(kLightNormal)}, true},
      {kBanishedCounter,
       {InHand(Hero(ATTRIBUTE_WIND)), InHand({.attribute = ATTRIBUTE_DARK})},
       false},
      {kNegator,
       {InHand(Hero(ATTRIBUTE_DARK, SET_MASKED_HERO)),
        InHand(Hero(ATTRIBUTE_DARK, SET_MASKED_HERO))},
       true},
      {kNegator,
       {InHand(Hero(ATTRIBUTE_DARK, SET_MASKED_HERO)), InHand(Hero(ATTRIBUTE_DARK))},
       false},
  });
}

// A Type in common and no Attribute in common; for the others, Attributes that differ within the
// set, and no material without an Attribute.
TEST(HeroFusions, MaterialsThatComparePairs) {
  const Plain kFiendEarth = {.attribute = ATTRIBUTE_EARTH, .race = RACE_FIEND};
  ExpectMaterials({
      {kPairFusion,
       {InHand({.attribute = ATTRIBUTE_EARTH}), InHand({.attribute = ATTRIBUTE_FIRE})},
       true},
      {kPairFusion,
       {InHand({.attribute = ATTRIBUTE_EARTH}), InHand({.attribute = ATTRIBUTE_EARTH})},
       false},
      {kPairFusion, {InHand({.attribute = ATTRIBUTE_FIRE}), InHand(kFiendEarth)}, false},
      {kWiper, {InHand(Hero(ATTRIBUTE_FIRE)), InHand(Hero(ATTRIBUTE_WATER))}, true},
      {kWiper, {InHand(Hero(ATTRIBUTE_FIRE)), InHand(Hero(ATTRIBUTE_FIRE))}, false},
      {kWiper,
       {InHand(Hero(ATTRIBUTE_FIRE)), InHand(Hero(ATTRIBUTE_WATER, SET_MASKED_HERO))},
       false},
      {kWiper, {InHand(Hero(ATTRIBUTE_FIRE)), InHand(Hero(ATTRIBUTE_NONE))}, false},
      {kAttributeCounter,
       {InHand(Hero(ATTRIBUTE_FIRE)), InHand(Hero(ATTRIBUTE_WATER, SET_MASKED_HERO))},
       true},
      {kAttributeCounter,
       {InHand(Hero(ATTRIBUTE_FIRE, SET_DESTINY_HERO)), InHand(Hero(ATTRIBUTE_FIRE))},
       false},
      {kAttributeCounter,
       {InHand(Hero(ATTRIBUTE_FIRE)), InHand({.attribute = ATTRIBUTE_WATER})},
       false},
  });
}

// Two materials of one Attribute pass only when each may repeat it.
TEST(HeroFusions, MaterialsThatMayRepeatAnAttribute) {
  for (int repeating : {1, 2}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
    Card a = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
    Card b = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
    board.Affect(a, kMayRepeatName);
    if (repeating == 2) board.Affect(b, kMayRepeatName);
    Card spell = PlaceWideFusionSpell(board);
    EXPECT_EQ(board.CanActivate(spell), repeating == 2);
    if (repeating == 2) board.Activate(spell).Choose({a, b}).Resolve();
    EXPECT_EQ(fusion.IsFusionSummoned(), repeating == 2);
  }
}

// The Fusion-only monsters stay in the Graveyard when an effect would bring them back.
TEST(HeroFusions, FusionOnlyMonstersCannotBeRevived) {
  for (Passcode code : {kAllAttacker, kDirect, kHalver, kWiper, kDrawer, kBanishedCounter,
                        kAttributeCounter, kNegator, kGraveBurner, kFourFold}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_GRAVE, code);
    board.SummonByEffect(fusion).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE)) << code;
  }
}

// Only a Spell of the listed name summons them, or any Fusion Summon under the castle, which also
// takes the marker away.
TEST(HeroFusions, TheDarkOnesNeedTheListedSpell) {
  struct Case {
    Passcode fusion;
    std::vector<Passcode> materials;
  };
  const Case cases[] = {{kSetBreaker, {kWindHero, kFireHero}},
                        {kDestroyer, {kLightHero, kOtherEarthHero}},
                        {kBurner, {kOtherFireHero, kWindHero}}};
  for (const Case& c : cases) {
    for (int way : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.fusion << " way " << way);
      Board board;
      Card fusion = board.Place(me, LOCATION_EXTRA, c.fusion);
      EXPECT_TRUE(fusion.GetMetatable().dark_calling);
      Group materials;
      for (Passcode name : c.materials) {
        materials.AddCard(board.Place(me, LOCATION_HAND, Named(name)));
      }
      if (way == 2) board.Affect(me, EFFECT_SUPREME_CASTLE);
      EXPECT_EQ(static_cast<bool>(fusion.IsHasEffect(CARD_CLOCK_LIZARD)), way != 2);
      Card spell = PlaceWideFusionSpell(board, way == 1 ? CARD_DARK_FUSION : 0);
      EXPECT_EQ(board.CanActivate(spell), way != 0);
      if (way == 0) continue;
      board.Activate(spell).Choose(materials).Resolve();
      EXPECT_TRUE(fusion.IsFusionSummoned());
    }
  }
}

TEST(HeroFusions, TheThiefTakesNeosOrItsFusionAndAnEffectMonsterOnTheField) {
  ExpectMaterials(
      {
          {kThief, {InHand(Named(CARD_NEOS)), OnField(Effect_())}, true},
          {kThief, {InHand(Named(CARD_NEOS)), InHand(Effect_())}, false},
          {kThief, {InHand(Named(CARD_NEOS)), OnField({})}, false},
          {kThief, {InHand({.type = TYPE_EFFECT | TYPE_FUSION}), OnField(Effect_())}, false},
      },
      CARD_DARK_FUSION);
  Board board;
  Card thief = board.Place(me, LOCATION_EXTRA, kThief);
  Card neos_fusion = board.Place(me, LOCATION_MZONE, kTargetNeos);
  Card partner = board.Place(me, LOCATION_MZONE, Effect_());
  EXPECT_FALSE(board.CanActivate(PlaceWideFusionSpell(board)));
  board.Activate(PlaceWideFusionSpell(board, CARD_DARK_FUSION))
      .Choose({neos_fusion, partner})
      .Resolve();
  EXPECT_TRUE(thief.IsFusionSummoned() && thief.GetMetatable().dark_calling);
}

// NEOS is a named material even beside its Fusion monsters: a card that stands in for a named
// material stands in for it.
TEST(HeroFusions, TheThiefTakesASubstituteForNeos) {
  Board board;
  Card thief = board.Place(me, LOCATION_EXTRA, kThief);
  EXPECT_TRUE(thief.ListsCodeAsMaterial(CARD_NEOS));
  Card substitute = board.Place(me, LOCATION_HAND, kFusionSubstitute);
  Card partner = board.Place(me, LOCATION_MZONE, Effect_());
  board.Activate(PlaceWideFusionSpell(board, CARD_DARK_FUSION))
      .Choose({substitute, partner})
      .Resolve();
  EXPECT_TRUE(thief.IsFusionSummoned());
  EXPECT_TRUE(thief.GetMaterial().Equal(substitute + partner));
}

// No Special Summon brings them out but one that ignores summoning conditions.
TEST(HeroFusions, TheWaitingMonstersComeOutOnlyIgnoringConditions) {
  for (Passcode code : {kUnsummonable, kOneAttacker, kSweeper}) {
    for (bool ignoring : {false, true}) {
      Board board;
      Card monster = board.Place(me, LOCATION_EXTRA, code);
      board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_DARK));
      EXPECT_FALSE(board.CanActivate(PlaceWideFusionSpell(board)));
      board
          .Do(me,
              [&](const Call&) {
                Duel::SpecialSummon(
                    monster, me, {.ignore_conditions = ignoring, .ignore_revive_limit = ignoring});
              })
          .Resolve();
      EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), ignoring) << code;
    }
  }
}

// Each comes out of the Extra Deck only by returning its materials from the field to the Deck,
// shown to the opponent; a Fusion Spell cannot summon it, but it can be revived.
TEST(HeroFusions, NeosContactFusionsShuffleTheirMaterialsIntoTheDeck) {
  struct Case {
    Passcode fusion;
    std::vector<Passcode> materials;
  };
  const Case cases[] = {{kGapNeos, {CARD_NEOS, kGapPartner}},
                        {kCoinNeos, {CARD_NEOS, kLightSpacian, kSpacian}},
                        {kTargetNeos, {CARD_NEOS, kLightSpacian}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fusion);
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, c.fusion);
    EXPECT_TRUE(fusion.ListsCodeAsMaterial(CARD_NEOS));
    Group materials;
    for (Passcode name : c.materials) {
      board.Place(me, LOCATION_HAND, Named(name));
      EXPECT_FALSE(board.CanSpecialSummon(fusion));
      materials.AddCard(board.Place(me, LOCATION_MZONE, Named(name)));
    }
    EXPECT_FALSE(board.CanActivate(PlaceWideFusionSpell(board)));
    board.SpecialSummon(fusion).Choose(materials).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    for (Card material : materials) {
      EXPECT_TRUE(material.IsLocation(LOCATION_DECK) && board.WasShown(material, opponent));
    }
    board.Destroy(opponent, fusion).Resolve();
    board.SummonByEffect(fusion).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  }
}

TEST(HeroFusions, NeosFusionsReturnAtTheEndPhaseUnlessMadeOptional) {
  for (bool optional : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kGapNeos);
    if (optional) {
      board.Affect(fusion, kOptionalReturn);
      board.EndTurn().Decline(fusion).Resolve();
    } else {
      board.EndTurn().Resolve();
    }
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), optional);
    EXPECT_EQ(fusion.IsLocation(LOCATION_EXTRA), !optional);
  }
}

TEST(HeroFusions, TheGapNeosGainsWhatItsPlayerIsBehind) {
  for (auto [mine, theirs, attack] :
       {std::tuple(8000, 8000, 2500), {5000, 8000, 5500}, {8000, 5000, 2500}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kGapNeos);
    Duel::SetLP(me, mine);
    Duel::SetLP(opponent, theirs);
    EXPECT_EQ(fusion.GetAttack(), attack);
  }
}

// Only after the return itself do all face-up monsters turn face-down.
TEST(HeroFusions, TheCoinNeosTurnsAllDownWhenItReturns) {
  for (bool substituted : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kCoinNeos);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card substitute = board.Place(me, LOCATION_GRAVE, {.code = kNeosSubstitute});
    (substituted ? board.EndTurn().Yes() : board.EndTurn().No()).Resolve();
    EXPECT_EQ(substitute.IsLocation(LOCATION_REMOVED), substituted);
    EXPECT_EQ(fusion.IsLocation(LOCATION_EXTRA), !substituted);
    EXPECT_EQ(mine.IsFacedown() && theirs.IsFacedown(), !substituted);
  }
}

TEST(HeroFusions, TheCoinNeosActsByTheHeadsInMainPhaseOne) {
  for (int heads : {0, 1, 2, 3}) {
    SCOPED_TRACE(heads);
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kCoinNeos);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Effect_());
    Card hidden = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    std::vector<int> coins(3, COIN_TAILS);
    std::fill_n(coins.begin(), heads, COIN_HEADS);
    board.Rig({coins[0], coins[1], coins[2]});
    board.Activate(fusion).Resolve();
    EXPECT_EQ(std::ranges::count_if(board.Log(),
                                    [](const std::string& line) {
                                      return line.find("P1 tosses") != std::string::npos;
                                    }),
              3);
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE) && hidden.IsLocation(LOCATION_GRAVE), heads == 3);
    EXPECT_EQ(theirs.IsDisabled(), heads == 2);
    EXPECT_EQ(mine.IsLocation(LOCATION_HAND) && fusion.IsLocation(LOCATION_EXTRA), heads == 1);
    EXPECT_FALSE(heads != 1 && board.CanActivate(fusion));
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kCoinNeos);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(fusion));
}

// The negation lasts while the monster stays its target, and no second one is made meanwhile.
TEST(HeroFusions, TheTargetNeosNegatesOneMonsterWhileItKeepsIt) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kTargetNeos);
  Card other = board.Place(me, LOCATION_MZONE, Effect_());
  Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(fusion));
  board.Activate(fusion).Offering({fusion, other, target}).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsDisabled());
  EXPECT_FALSE(board.CanActivate(fusion));
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_FALSE(target.IsDisabled());
}

// Either card turned face-down before the negation resolves leaves no target and no negation, even
// once it is face-up again.
TEST(HeroFusions, TheTargetNeosKeepsNoTargetWhenEitherIsTurnedFaceDown) {
  for (bool holder : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kTargetNeos);
    Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
    Card turned = holder ? fusion : target;
    board.Activate(fusion)
        .Choose({target})
        .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    board.ChangePosition(me, turned, POS_FACEUP_ATTACK).Resolve();
    EXPECT_EQ(fusion.GetCardTargetCount(), 0) << holder;
    EXPECT_FALSE(target.IsDisabled()) << holder;
    EXPECT_TRUE(board.CanActivate(fusion)) << holder;
  }
}

TEST(HeroFusions, TheTargetNeosThatLeftNegatesNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kTargetNeos);
  Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
  board.Activate(fusion)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoDeck(fusion, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(target.IsDisabled());
}

TEST(HeroFusions, TheAllAttackerAttacksEachMonsterOnce) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kAllAttacker);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 600});
  board.Attack(fusion, wall).Resolve();
  board.Attack(fusion, weak).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE) && weak.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(fusion));
}

TEST(HeroFusions, TheUnsummonableOneWithstandsCardEffects) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kUnsummonable);
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// It gains 1000 ATK on attacking a face-up monster of 2200 ATK or more, and may then summon a
// Level 4 or lower monster from the hand in Defense Position.
TEST(HeroFusions, ThePairFusionGainsOnAttackingAStrongMonster) {
  for (auto [attack, summon] : {std::pair(2200, true), {2200, false}, {2100, false}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = attack, .defense = 0});
    Card held = board.Place(me, LOCATION_HAND, {.level = 4});
    Card other = board.Place(me, LOCATION_HAND, {.level = 1});
    board.Place(me, LOCATION_HAND, {.level = 5});
    Play play = board.Attack(fusion, target);
    if (attack < 2200) {
      play.NeverOffering(fusion).Resolve();
      EXPECT_EQ(fusion.GetAttack(), 2400);
      continue;
    }
    (summon ? play.Trigger(fusion).Yes().Offering({held, other}).Choose({held})
            : play.Trigger(fusion).No())
        .Resolve();
    EXPECT_EQ(fusion.GetAttack(), 3400);
    EXPECT_EQ(held.IsLocation(LOCATION_MZONE), summon);
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(!summon || held.IsDefensePos());
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Attack(fusion, target).NeverOffering(fusion).Resolve();
  EXPECT_EQ(fusion.GetAttack(), 2400);
}

TEST(HeroFusions, ThePairFusionGainsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kPairFusion);
  Card second = board.Place(me, LOCATION_MZONE, kPairFusion);
  Group strong = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 2200});
  board.Attack(first, strong[0]).Trigger(first).Resolve();
  board.Attack(second, strong[1]).NeverOffering(second).Resolve();
  EXPECT_EQ(second.GetAttack(), 2400);
  board.Do(opponent, [&](const Call& call) { first.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(first.GetAttack(), 3400);
}

// Its gain and the summon that may follow are declared for its player: here the opponent.
TEST(HeroFusions, ThePairFusionDeclaresForItsPlayer) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(opponent, LOCATION_MZONE, kPairFusion);
  board.Attack(fusion, board.Place(me, LOCATION_MZONE, {.attack = 2200}))
      .Trigger(fusion)
      .Inspect([=] {
        ExpectDeclared(1, CATEGORY_ATKCHANGE, fusion, opponent);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_HAND);
      })
      .Resolve();
  EXPECT_EQ(fusion.GetAttack(), 3400);
}

// Turned face-down before it resolves, it gains nothing and offers no summon.
TEST(HeroFusions, ThePairFusionTurnedFaceDownGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
  Card held = board.Place(me, LOCATION_HAND, {.level = 4});
  board.Attack(fusion, board.Place(opponent, LOCATION_MZONE, {.attack = 2500}))
      .Trigger(fusion)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, fusion, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(fusion.GetAttack(), 2400);
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

// Taken by the opponent while its link waits, it is still the card the link holds: it gains, and
// its player may still summon. Banished and returned, it is a new card: no gain and no summon.
TEST(HeroFusions, ThePairFusionGainsOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    bool gains;
  };
  for (Case row : {Case{kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
    Card held = board.Place(me, LOCATION_HAND, {.level = 4});
    Play play = board.Attack(fusion, board.Place(opponent, LOCATION_MZONE, {.attack = 2500}))
                    .Trigger(fusion)
                    .Meanwhile([&] { row.befalls.befalls(fusion); });
    (row.gains ? play.Yes().Choose({held}) : play).Resolve();
    EXPECT_EQ(fusion.GetAttack(), row.gains ? 3400 : 2400);
    EXPECT_EQ(held.IsLocation(LOCATION_MZONE) && held.IsControler(me), row.gains);
  }
}

// With its ATK fixed, the gain changes nothing, and no summon is offered.
TEST(HeroFusions, ThePairFusionThatGainsNothingSummonsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
  board.Affect(fusion, EFFECT_SET_ATTACK_FINAL, 3000);
  Card held = board.Place(me, LOCATION_HAND, {.level = 4});
  board.Attack(fusion, board.Place(opponent, LOCATION_MZONE, {.attack = 2500}))
      .Trigger(fusion)
      .Resolve();
  EXPECT_EQ(fusion.GetAttack(), 3000);
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(HeroFusions, ThePairFusionFusesOnlyInATurnOfBattleDestruction) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
  Card summoned = board.Place(me, LOCATION_EXTRA, kAllAttacker);
  Card a = board.Place(me, LOCATION_HAND, Named(kFireHero));
  Card b = board.Place(me, LOCATION_HAND, Named(kEarthHero));
  EXPECT_FALSE(board.CanActivate(fusion, 1));
  board
      .Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}),
              board.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .Resolve();
  board.ToMainPhase2().Resolve();
  board.Activate(fusion, 1).Choose({a, b}).Resolve();
  EXPECT_TRUE(summoned.IsFusionSummoned());
  board.Place(me, LOCATION_EXTRA, kAllAttacker);
  board.Place(me, LOCATION_HAND, Named(kFireHero));
  board.Place(me, LOCATION_HAND, Named(kEarthHero));
  EXPECT_FALSE(board.CanActivate(fusion, 1));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(fusion, 1));
}

// Any battle destruction opens it, in the opponent's turn too.
TEST(HeroFusions, ThePairFusionFusesInTheOpponentsTurnOfBattleDestruction) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kPairFusion);
  Card summoned = board.Place(me, LOCATION_EXTRA, kAllAttacker);
  Card a = board.Place(me, LOCATION_HAND, Named(kFireHero));
  Card b = board.Place(me, LOCATION_HAND, Named(kEarthHero));
  EXPECT_FALSE(board.CanActivate(fusion, 1));
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), fusion).Resolve();
  board.ToMainPhase2().Respond(fusion, 1).Choose({a, b}).Resolve();
  EXPECT_TRUE(summoned.IsFusionSummoned());
}

TEST(HeroFusions, TheSetBreakerSilencesCardsWhileAttackingAndDestroysSetOnes) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kSetBreaker);
  Card trap = board.PlaceQuick(opponent);
  Card field = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
                           {.position = POS_FACEDOWN});
  Card open = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.ToBattlePhase().Resolve();
  board.Attack(fusion).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2100);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(open.IsLocation(LOCATION_SZONE));
  // A monster's quick effect is no card activation.
  Board other;
  Card breaker = other.Place(me, LOCATION_MZONE, kSetBreaker);
  Card quick = other.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  other.Attack(breaker, quick).Respond(quick).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100 - (2100 - 1000));
}

// Banished and returned by the cost of its own trigger as it attacks, the Set Breaker is a new card
// and no attacker, though the battle still names it: the opponent may activate a Trap in answer.
TEST(HeroFusions, TheSetBreakerThatCameBackANewCardSilencesNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kSetBreaker);
  board.MovesItselfOn(fusion, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.ToBattlePhase().Resolve();
  board.Attack(fusion).By(opponent).Respond(trap).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(HeroFusions, TheSetBreakerTakenAsItAttacksSilencesNoOne) {
  ExpectNoLockOnceItWasTaken(kSetBreaker, /*attacks=*/true);
}

TEST(HeroFusions, TheThiefTakesAMonsterOncePerTurn) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card taken = board.Place(opponent, LOCATION_MZONE);
  Card fallen = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, mine).NeverOffering(thief).Resolve();
  board.Destroy(me, fallen).Trigger(thief).Choose({taken}).Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  board.Place(opponent, LOCATION_MZONE);
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).NeverOffering(thief).Resolve();
  board.Destroy(opponent, thief).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 5000}), thief).Resolve();
  EXPECT_TRUE(thief.IsLocation(LOCATION_MZONE));
}

// It still answers a monster sent to the Graveyard part-way through an effect.
TEST(HeroFusions, TheThiefAnswersAFallPartWayThroughAnEffect) {
  Board board;
  Card thief = board.Place(me, LOCATION_MZONE, kThief);
  Card taken = board.Place(opponent, LOCATION_MZONE);
  Card fallen = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(me, LOCATION_HAND);
  board.DestroyAmidEffect(me, fallen, after).Trigger(thief).Choose({taken}).Resolve();
  EXPECT_TRUE(taken.IsControler(me));
}

TEST(HeroFusions, TheThiefTakesAMonsterWhenSummoned) {
  Board board;
  Card thief = board.Place(me, LOCATION_GRAVE, kThief);
  Card taken = board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(thief, {.ignore_conditions = true})
      .Trigger(thief)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(taken.IsControler(me));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
}

// Their summon triggers still answer a summon made part-way through an effect.
TEST(HeroFusions, SummonTriggersAnswerASummonPartWayThroughAnEffect) {
  for (Passcode code : {kThief, kAttributeCounter}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_GRAVE, code);
    Card taken = board.Place(opponent, LOCATION_MZONE);
    Card spell = board.Place(me, LOCATION_DECK, kSearchedSpell);
    Card after = board.Place(me, LOCATION_HAND);
    board.SummonAmidEffect(fusion, after, {.ignore_conditions = true}).Trigger(fusion).Resolve();
    EXPECT_TRUE(code == kThief ? taken.IsControler(me) : spell.IsLocation(LOCATION_HAND)) << code;
  }
}

TEST(HeroFusions, TheDirectAttackerNeedsASetCardInItsSpellAndTrapZones) {
  enum Set { kNone, kSet, kFieldSet, kOpponents };
  for (Set set : {kNone, kSet, kFieldSet, kOpponents}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kDirect);
    board.Place(opponent, LOCATION_MZONE);
    if (set == kSet)
      board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    if (set == kFieldSet) {
      board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
                  {.position = POS_FACEDOWN});
    }
    if (set == kOpponents) {
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    }
    board.ToBattlePhase().Resolve();
    EXPECT_EQ(fusion.GetAttackableTarget().direct, set == kSet) << set;
  }
}

TEST(HeroFusions, TheHalverTakesHalfAMonstersAttackUntilTheEndOfTurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  FuseFromHand(board, {Hero(ATTRIBUTE_WIND), {.attribute = ATTRIBUTE_EARTH}})
      .Choose({target})
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 750);
  EXPECT_EQ(fusion.GetAttack(), 2600 + 750);
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetAttack(), 1500);
  EXPECT_EQ(fusion.GetAttack(), 2600);
}

TEST(HeroFusions, TheHalverTurnedFaceDownGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  FuseFromHand(board, {Hero(ATTRIBUTE_WIND), {.attribute = ATTRIBUTE_EARTH}})
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, fusion, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(target.GetAttack(), 750);
  EXPECT_EQ(fusion.GetAttack(), 2600);
}

// It resolves with no target, and gains nothing when its target turned face-down.
TEST(HeroFusions, TheHalverFindsNothingToHalve) {
  for (bool turned : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kHalver);
    Card target = turned ? board.Place(opponent, LOCATION_MZONE, {.attack = 1500}) : Card{};
    Play play = FuseFromHand(board, {Hero(ATTRIBUTE_WIND), {.attribute = ATTRIBUTE_EARTH}});
    if (turned) {
      play.Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); }).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(fusion.GetAttack(), 2600);
  }
}

// The wipe needs the opponent to control more cards; the revival needs a Normal Monster among the
// materials of a Fusion Summon.
TEST(HeroFusions, TheWiperWipesWhenBehindAndRevivesWithANormalMaterial) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  Card revived = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
  board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK, SET_MASKED_HERO));
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Trigger(fusion).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) &&
              theirs.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
  board.Activate(fusion, 1).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE) && revived.IsLocation(LOCATION_MZONE));
}

// It spares only itself while it is still related: banished for a moment before the wipe, it goes
// too.
TEST(HeroFusions, TheWiperThatLeftForAMomentIsWipedToo) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
  board.Fill(opponent, LOCATION_MZONE, 3);
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)})
      .Trigger(fusion)
      .Meanwhile([&] {
        Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(fusion);
      })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(HeroFusions, TheWiperRevivesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kWiper);
  board.Fill(me, LOCATION_GRAVE, 2, Hero(ATTRIBUTE_DARK));
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Resolve();
  board.Activate(first, 1).ChooseAny().Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_EXTRA, kWiper);
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Resolve();
  ASSERT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(HeroFusions, TheWiperWipesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kWiper);
  Card second = board.Place(me, LOCATION_GRAVE, kWiper);
  board.Fill(opponent, LOCATION_SZONE, 3, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_MZONE);
  auto revive = [&](Card c) { return board.SummonByEffect(c, {.ignore_conditions = true}); };
  revive(first).Decline(first).Resolve();
  board.Fill(opponent, LOCATION_MZONE, 2);
  revive(second).Trigger(second).Resolve();
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card third = board.Place(me, LOCATION_GRAVE, kWiper);
  revive(third).NeverOffering(third).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 5);
}

// From an Extra Monster Zone it frees no zone for the monster it revives.
TEST(HeroFusions, TheWiperInAnExtraZoneNeedsAFreeMainZone) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EMZONE));
  EXPECT_FALSE(board.CanActivate(fusion));
}

// The room it asks for is its player's.
TEST(HeroFusions, TheWiperRevivesThoughTheOpponentsZonesAreFull) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card revived = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Decline(fusion).Resolve();
  board.Activate(fusion, 1).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

TEST(HeroFusions, TheWiperIsNotOfferedTheWipeWhenNotBehind) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
  board.Place(me, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 2);
  const Plain kEffectHero = {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}};
  Plain other = kEffectHero;
  other.attribute = ATTRIBUTE_FIRE;
  board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
  FuseFromHand(board, {kEffectHero, other}).NeverOffering(fusion).Resolve();
  EXPECT_FALSE(board.CanActivate(fusion));
}

// Brought out otherwise, it may wipe but has no revival, whatever its materials.
TEST(HeroFusions, TheWiperSummonedOtherwiseHasNoRevival) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kWiper);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
  board.SummonByEffect(fusion, {.ignore_conditions = true}).Trigger(fusion).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && fusion.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(fusion));
}

// The search takes up to two names that a revealed HERO lists as material, and closes the turn to
// other summons.
TEST(HeroFusions, TheRevealerSearchesTheMaterialsOfAHero) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kRevealer);
  Card listing = board.Place(me, LOCATION_EXTRA, kAllAttacker);
  board.Place(me, LOCATION_EXTRA, kGapNeos, {.position = POS_FACEUP});
  Card fire = board.Place(me, LOCATION_DECK, Named(kFireHero));
  board.Place(me, LOCATION_DECK, Named(kFireHero));
  Card earth = board.Place(me, LOCATION_DECK, Named(kEarthHero));
  board.Place(me, LOCATION_DECK, Named(kGapPartner));
  Group heroes = board.Fill(me, LOCATION_MZONE, 2, Hero(ATTRIBUTE_FIRE));
  board.SpecialSummon(link)
      .Choose(heroes)
      .Trigger(link)
      .Offering({listing})
      .Choose({listing})
      .Choose({fire, earth})
      .Resolve();
  EXPECT_TRUE(board.WasShown(listing, opponent));
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND) && earth.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(fire, opponent));
  Card other = board.Place(me, LOCATION_GRAVE);
  Card hero = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(other + hero, me); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && hero.IsLocation(LOCATION_MZONE));
}

// Three copies of each of the four materials that the Fusion names fill the Deck: any two names of
// the twelve cards.
TEST(HeroFusions, TheRevealerSearchesTwoNamesFromADeckOfEveryCopy) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kRevealer);
  Card listing = board.Place(me, LOCATION_EXTRA, kFourFold);
  Group deck;
  for (int copy = 0; copy < 3; ++copy) {
    for (Passcode name : {kWindHero, kOtherFireHero, kOtherEarthHero, kWaterHero}) {
      deck.AddCard(board.Place(me, LOCATION_DECK, Named(name)));
    }
  }
  Card wind = deck[4], water = deck[11];
  Group heroes = board.Fill(me, LOCATION_MZONE, 2, Hero(ATTRIBUTE_FIRE));
  board.SpecialSummon(link)
      .Choose(heroes)
      .Trigger(link)
      .Choose({listing})
      .Choose({wind, water})
      .Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_HAND) && water.IsLocation(LOCATION_HAND));
  EXPECT_EQ(deck.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }), 10);
}

TEST(HeroFusions, TheRevealerSearchesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kRevealer);
  Card second = board.Place(me, LOCATION_EXTRA, kRevealer);
  board.Place(me, LOCATION_EXTRA, kAllAttacker);
  Card fire = board.Place(me, LOCATION_DECK, Named(kFireHero));
  board.Place(me, LOCATION_DECK, Named(kEarthHero));
  Group heroes = board.Fill(me, LOCATION_MZONE, 4, Hero(ATTRIBUTE_FIRE));
  board.SpecialSummon(first).Choose({heroes[0], heroes[1]}).Trigger(first).Choose({fire}).Resolve();
  board.SpecialSummon(second).Choose({heroes[2], heroes[3]}).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLinkSummoned());
}

TEST(HeroFusions, TheRevealerCannotSearchAfterAnotherSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kRevealer);
  board.Place(me, LOCATION_EXTRA, kAllAttacker);
  board.Place(me, LOCATION_DECK, Named(kFireHero));
  Card other = board.Place(me, LOCATION_GRAVE);
  board.SummonByEffect(other).Resolve();
  Group heroes = board.Fill(me, LOCATION_MZONE, 2, Hero(ATTRIBUTE_FIRE));
  board.SpecialSummon(link).Choose(heroes).NeverOffering(link).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
}

TEST(HeroFusions, TheRevealerRaisesTheFiendsItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kRevealer, {.sequence = 2});
  Card pointed = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND}, {.sequence = 1});
  Card warrior = board.Place(me, LOCATION_MZONE, {}, {.sequence = 3});
  Card aside = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND}, {.sequence = 4});
  EXPECT_EQ(pointed.GetAttack(), 1400);
  EXPECT_EQ(pointed.GetDefense(), 1400);
  EXPECT_EQ(warrior.GetAttack(), 1000);
  EXPECT_EQ(aside.GetAttack(), 1000);
  EXPECT_EQ(link.GetAttack(), 1600);
}

TEST(HeroFusions, TheDrawerDrawsOnDestroyingAMonster) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Place(me, LOCATION_DECK);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(fusion, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// Its draw aims at its player for 1 card, and declares it.
TEST(HeroFusions, TheDrawersDrawAimsAtItsPlayerAndIsDeclared) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kDrawer);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker, fusion)
      .Forced(fusion)
      .Inspect([] {
        ExpectAmountDeclared(1, CATEGORY_DRAW, me, 1);
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 1);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// It Sets a Fusion Spell or a Change Quick-Play Spell when a HERO arrives where it points, once a
// turn.
TEST(HeroFusions, TheSetterSetsASpellForAHeroWhereItPoints) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSetter, {.sequence = 2});
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  Card change = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_SPELL | TYPE_QUICKPLAY, .setcodes = {SET_CHANGE}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_CHANGE}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_FUSION}});
  Card aside = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
  board.Summon(aside).InZone(4).Resolve();
  Card plain = board.Place(me, LOCATION_GRAVE);
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(plain, me, {.zones = Zones{1} << 1}); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE) && change.IsLocation(LOCATION_GRAVE));
  Card hero = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(hero, me, {.zones = Zones{1} << 3}); })
      .Offering({fusion, change})
      .Choose({change})
      .Resolve();
  EXPECT_TRUE(change.IsLocation(LOCATION_SZONE) && change.IsFacedown());
  Card second = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
  board.Destroy(me, plain).Resolve();
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(second, me, {.zones = Zones{1} << 1}); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(HeroFusions, TheSetterFindingNothingResolves) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kSetter, {.sequence = 2});
  Card hero = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(hero, me, {.zones = Zones{1} << 1}); })
      .Forced(link)
      .Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_MZONE));
}

// Destroyed by the opponent or by battle it calls a HERO from the hand; destroyed by its own
// player, sent to the Graveyard without being destroyed, or used as material, not.
TEST(HeroFusions, TheSetterCallsAHeroWhenTheOpponentDestroysIt) {
  enum Way { kByOpponent, kByOwn, kByBattle, kSentByOpponent, kAsMaterial };
  for (Way way : {kByOpponent, kByOwn, kByBattle, kSentByOpponent, kAsMaterial}) {
    Board board({.turn_player = way == kByBattle ? opponent : me});
    Card link = board.Place(me, LOCATION_MZONE, kSetter);
    Card hero = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
    board.Place(me, LOCATION_HAND);
    bool offered = way == kByOpponent || way == kByBattle;
    if (way == kByOwn) {
      board.Destroy(me, link).NeverOffering(link).Resolve();
    } else if (way == kSentByOpponent) {
      board.SendToGrave(opponent, link).NeverOffering(link).Resolve();
    } else if (way == kAsMaterial) {
      Card fusion = board.Place(me, LOCATION_EXTRA, kPairFusion);
      board.Activate(PlaceWideFusionSpell(board))
          .Choose({link, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK})})
          .NeverOffering(link)
          .Resolve();
      EXPECT_TRUE(fusion.IsFusionSummoned());
    } else if (way == kByOpponent) {
      board.Destroy(opponent, link).Trigger(link).Resolve();
    } else {
      board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), link)
          .Trigger(link)
          .Resolve();
    }
    EXPECT_EQ(hero.IsLocation(LOCATION_MZONE), offered) << way;
  }
}

// Destroyed by an opponent's card in the Damage Step, the setter still calls a HERO from the hand.
TEST(HeroFusions, TheSetterCallsAHeroWhenDestroyedInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kSetter);
  Card hero = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)),
                               EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, link)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(link)
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE) && link.IsReason(REASON_DESTROY));
  EXPECT_TRUE(hero.IsLocation(LOCATION_MZONE));
}

// The setter's call from the hand declares 1 card from the hand, for no player.
TEST(HeroFusions, TheSettersCallIsDeclared) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kSetter);
  Card hero = board.Place(me, LOCATION_HAND, Hero(ATTRIBUTE_FIRE));
  board.Destroy(opponent, link)
      .Trigger(link)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_MZONE));
}

// The Attribute counter's search declares 1 card from the Deck, for no player in particular.
TEST(HeroFusions, TheAttributeCountersSearchIsDeclared) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(opponent, LOCATION_EXTRA, kAttributeCounter);
  Card spell = board.Place(opponent, LOCATION_DECK, kSearchedSpell);
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true})
      .Trigger(fusion)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(HeroFusions, TheDestroyerDestroysAMonsterOncePerTurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kDestroyer);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(fusion).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(HeroFusions, TheBanishedCounterCountsAndReturnsBanishedHeroes) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kBanishedCounter);
  Card a = board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_FIRE));
  Card b = board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_WATER));
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
  board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_WIND), {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_WIND, SET_MASKED_HERO));
  board.Place(opponent, LOCATION_REMOVED, Hero(ATTRIBUTE_WIND));
  EXPECT_EQ(fusion.GetAttack(), 2500 + 3 * 300);
  board.Destroy(opponent, fusion).Trigger(fusion).Offering({a, b}).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  Card other = board.Place(me, LOCATION_EXTRA, kBanishedCounter);
  board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_FIRE));
  board.SendToGrave(me, other).NeverOffering(other).Resolve();
}

// After the first attack declaration of the turn, the opponent's other monsters cannot attack.
TEST(HeroFusions, TheOneAttackerLetsOnlyTheFirstAttackerAttack) {
  Board board({.turn_player = opponent});
  Card mask = board.Place(me, LOCATION_MZONE, kOneAttacker);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  EXPECT_TRUE(board.CanAttack(second));
  board.Affect(first, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(first, mask).Resolve();
  EXPECT_TRUE(mask.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(second));
  EXPECT_TRUE(board.CanAttack(first));  // the first attacker itself may attack again
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(second));
}

TEST(HeroFusions, TheOneAttackerMayDrawAfterDestroyingAMonster) {
  for (bool drawn : {true, false}) {
    Board board;
    Card mask = board.Place(me, LOCATION_MZONE, kOneAttacker);
    board.Place(me, LOCATION_DECK);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    Play play = board.Attack(mask, board.Place(opponent, LOCATION_MZONE));
    (drawn ? play.Trigger(mask) : play.Decline(mask)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + (drawn ? 1 : 0));
  }
}

// It burns for the higher of the ATK and DEF of what it destroyed, and pierces.
TEST(HeroFusions, TheBurnerBurnsForTheHigherStatistic) {
  struct Case {
    int attack, defense;
    Position position;
    int lost;
  };
  for (Case c : {Case{1000, 2000, POS_FACEUP_ATTACK, 1600 + 2000},
                 Case{2000, 1000, POS_FACEUP_ATTACK, 600 + 2000},
                 Case{500, 2000, POS_FACEUP_DEFENSE, 600 + 2000}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kBurner);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = c.attack, .defense = c.defense},
                              {.position = c.position});
    board.Attack(fusion, target).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - c.lost);
  }
}

// The one-attacker's draw and the burner's damage aim at their player and amount, and declare
// them. The opponent plays them, so that the aimed player is not player 0.
TEST(HeroFusions, TheOneAttackersDrawAndTheBurnersDamageAreDeclared) {
  Board board({.turn_player = opponent});
  Card mask = board.Place(opponent, LOCATION_MZONE, kOneAttacker);
  board.Place(opponent, LOCATION_DECK);
  board.Attack(mask, board.Place(me, LOCATION_MZONE))
      .Trigger(mask)
      .Inspect([] {
        ExpectAmountDeclared(1, CATEGORY_DRAW, opponent, 1);
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, opponent);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 1);
      })
      .Resolve();

  Board burn({.turn_player = opponent});
  Card fusion = burn.Place(opponent, LOCATION_MZONE, kBurner);
  Card target = burn.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 2000},
                           {.position = POS_FACEUP_DEFENSE});
  burn.Attack(fusion, target)
      .Forced(fusion)
      .Inspect([] {
        ExpectAmountDeclared(1, CATEGORY_DAMAGE, me, 2000);
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 2000);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 600 - 2000);
}

TEST(HeroFusions, TheAttributeCounterRaisesItsSideAndSearches) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kAttributeCounter);
  Card spell = board.Place(me, LOCATION_DECK, kSearchedSpell);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND},
              {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER, SET_MASKED_HERO)})
      .Trigger(fusion)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell, opponent));
  EXPECT_EQ(fire.GetAttack(), 1000 + 2 * 200);
  EXPECT_EQ(fusion.GetAttack(), 2500 + 2 * 200);
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

TEST(HeroFusions, TheAttributeCounterSearchesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kAttributeCounter);
  Card second = board.Place(me, LOCATION_GRAVE, kAttributeCounter);
  board.Place(me, LOCATION_DECK, kSearchedSpell);
  board.Place(me, LOCATION_DECK, kSearchedSpell);
  auto revive = [&](Card c) { return board.SummonByEffect(c, {.ignore_conditions = true}); };
  revive(first).Trigger(first).ChooseAny().Resolve();
  revive(second).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// When another face-up HERO of its side battles, it may destroy a card, once a turn.
TEST(HeroFusions, TheAttributeCounterDestroysWhenAnotherHeroBattles) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kAttributeCounter);
  Card hero = board.Place(me, LOCATION_MZONE, Hero(ATTRIBUTE_FIRE, SET_DESTINY_HERO));
  Card plain = board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card another = board.Place(me, LOCATION_MZONE, Hero(ATTRIBUTE_WATER));
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 5000}, {.position = POS_FACEUP_DEFENSE});
  Duel::SetLP(me, 20000);
  board.Attack(plain, wall).NeverOffering(fusion).Resolve();
  board.Attack(fusion, wall).NeverOffering(fusion).Resolve();
  board.Attack(hero, wall).Trigger(fusion).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Attack(another, wall).NeverOffering(fusion).Resolve();
}

// Another HERO of its side that is attacked battles too; a target banished and returned while the
// link waits is a new card and is not destroyed.
TEST(HeroFusions, TheAttributeCounterAnswersAnAttackOnAHeroAndSparesATargetThatMovedOn) {
  for (bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "target moved on" : "target stays");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_MZONE, kAttributeCounter);
    Card hero =
        board.Place(me, LOCATION_MZONE, Hero(ATTRIBUTE_FIRE), {.position = POS_FACEUP_DEFENSE});
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(attacker, hero)
        .By(me)
        .Trigger(fusion)
        .Choose({spell})
        .Meanwhile([&] {
          if (moved) BanishAndReturn(spell);
        })
        .Resolve();
    EXPECT_EQ(spell.IsLocation(LOCATION_GRAVE), !moved);
  }
}

TEST(HeroFusions, TheNegatorNegatesACardUntilTheEndOfTurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kNegator);
  EXPECT_TRUE(fusion.IsAttribute(ATTRIBUTE_LIGHT) && fusion.IsAttribute(ATTRIBUTE_DARK));
  Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
  board.Activate(fusion).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsDisabled());
  EXPECT_FALSE(board.CanActivate(fusion));
  board.EndTurn().Resolve();
  EXPECT_FALSE(target.IsDisabled());
}

TEST(HeroFusions, TheNegatorLeavesATargetTurnedFaceDown) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kNegator);
  Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
  board.Activate(fusion)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(target.IsDisabled());
}

// While its link waits, the burner banished and returned still burns for its victim; the victim
// that left the Graveyard and came back to it is a new card there, and nothing is burnt.
TEST(HeroFusions, TheGraveBurnerBurnsOnlyForTheVictimAsTheBattleLeftIt) {
  for (bool victim_moves : {false, true}) {
    SCOPED_TRACE(victim_moves ? "victim sent back" : "burner banished and returned");
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kGraveBurner);
    Card target =
        board.Place(opponent, LOCATION_MZONE, {.attack = 1200}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(fusion, target)
        .Meanwhile([&] {
          if (!victim_moves) return BanishAndReturn(fusion);
          Duel::Remove(target, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(target, REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), victim_moves ? 8000 : 8000 - 1200);
  }
}

TEST(HeroFusions, TheGraveBurnerBurnsForWhatItSentToTheGraveyard) {
  for (bool left : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kGraveBurner);
    board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
    board.Place(opponent, LOCATION_GRAVE, Hero(ATTRIBUTE_FIRE));
    EXPECT_EQ(fusion.GetAttack(), 2500 + 2 * 300);
    Card target =
        board.Place(opponent, LOCATION_MZONE, {.attack = 1200}, {.position = POS_FACEUP_DEFENSE});
    Play play = board.Attack(fusion, target);
    (left ? play.Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); }) : play)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), left ? 8000 : 8000 - 1200);
  }
}

// The victim banishes itself from the Graveyard as the cost of a forced trigger of its own, placed
// before the burner's: the banished card is not the monster destroyed, and no damage is dealt.
TEST(HeroFusions, TheGraveBurnerBurnsNothingForAVictimThatLeftBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kGraveBurner);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1200});
  board.BanishesItselfOn(victim, EVENT_TO_GRAVE, /*forced=*/true);
  board.Attack(victim, fusion).Resolve();
  ASSERT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (fusion.GetAttack() - 1200));
}

// The same for the burner of the higher of ATK and DEF: a victim that banished itself from the
// Graveyard before its link is no longer the monster destroyed, and no damage is dealt.
TEST(HeroFusions, TheBurnerBurnsNothingForAVictimThatLeftBeforeItsLink) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "the victim banished itself" : "the victim in the Graveyard");
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_MZONE, kBurner);
    Card victim = board.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .attack = 1000, .defense = 1200});
    if (left) board.BanishesItselfOn(victim, EVENT_TO_GRAVE, /*forced=*/true);
    board.Attack(victim, fusion).Resolve();
    ASSERT_EQ(victim.IsLocation(LOCATION_REMOVED), left);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (fusion.GetAttack() - 1000) - (left ? 0 : 1200));
  }
}

// On its summon it destroys the opponent's Spells and Traps, and only then weakens their monsters.
TEST(HeroFusions, TheSweeperClearsSpellsAndTrapsThenWeakens) {
  for (bool any : {true, false}) {
    Board board;
    Card mask = board.Place(me, LOCATION_EXTRA, kSweeper);
    Card set =
        any ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN})
            : Card{};
    Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.SummonByEffect(mask, {.ignore_conditions = true}).Resolve();
    EXPECT_TRUE(!any || set.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(mine.IsLocation(LOCATION_SZONE));
    EXPECT_EQ(theirs.GetAttack(), any ? 700 : 1000);
  }
}

TEST(HeroFusions, TheFourFoldShufflesTheBanishedOnItsFusionSummon) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFourFold);
  Card mine = board.Place(me, LOCATION_REMOVED);
  Card theirs = board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  Card extra = board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_FUSION});
  FuseFromHand(board,
               {Named(kWindHero), Named(kOtherFireHero), Named(kOtherEarthHero), Named(kWaterHero)})
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_TODECK);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(Duel::GetFieldGroup(me, LOCATION_REMOVED, LOCATION_REMOVED)));
      })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK) && theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE},
              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(fusion.GetAttack(), 2900 + 2 * 300);
}

TEST(HeroFusions, TheFourFoldRevivedShufflesNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kFourFold);
  Card mine = board.Place(me, LOCATION_REMOVED);
  board.SummonByEffect(fusion, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && mine.IsLocation(LOCATION_REMOVED));
}

// The Revealer's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(HeroFusions, TheRevealersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card link = board.Place(opponent, LOCATION_EXTRA, kRevealer);
  Card listing = board.Place(opponent, LOCATION_EXTRA, kAllAttacker);
  Card fire = board.Place(opponent, LOCATION_DECK, Named(kFireHero));
  Card earth = board.Place(opponent, LOCATION_DECK, Named(kEarthHero));
  Group heroes = board.Fill(opponent, LOCATION_MZONE, 2, Hero(ATTRIBUTE_FIRE));
  board.SpecialSummon(link)
      .Choose(heroes)
      .Trigger(link)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose({listing})
      .Choose({fire, earth})
      .Resolve();
}

// The destroyer's and the Attribute counter's destructions declare their targets.
TEST(HeroFusions, TheTargetedDestructionsAreDeclared) {
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kDestroyer);
    Card target = board.Place(opponent, LOCATION_MZONE);
    board.Activate(fusion)
        .Choose({target})
        .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, target, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kAttributeCounter);
  Card hero = board.Place(me, LOCATION_MZONE, Hero(ATTRIBUTE_FIRE));
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Attack(hero)
      .Trigger(fusion)
      .Choose({trap})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// The banished counter's return, the negator's and the target Neos's negations and the wiper's
// revival declare their targets; the sweeper's clearing declares the opponent's Spells and Traps.
TEST(HeroFusions, TheTargetedEffectsAndTheClearingDeclareWhatTheyTake) {
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kBanishedCounter);
    Card banished = board.Place(me, LOCATION_REMOVED, Hero(ATTRIBUTE_FIRE));
    board.Destroy(opponent, fusion)
        .Trigger(fusion)
        .Choose({banished})
        .Inspect([banished] { ExpectDeclared(1, CATEGORY_TOHAND, banished, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  }
  for (Passcode negating : {kNegator, kTargetNeos}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, negating);
    Card target = board.Place(opponent, LOCATION_MZONE, Effect_());
    board.Activate(fusion)
        .Choose({target})
        .Inspect([target] { ExpectDeclared(1, CATEGORY_DISABLE, target, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(target.IsDisabled()) << negating;
  }
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kWiper);
    Card revived = board.Place(me, LOCATION_GRAVE, Hero(ATTRIBUTE_DARK));
    FuseFromHand(board, {Hero(ATTRIBUTE_FIRE), Hero(ATTRIBUTE_WATER)}).Resolve();
    board.Activate(fusion, 1)
        .Choose({revived})
        .Inspect([revived] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, revived, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card mask = board.Place(me, LOCATION_EXTRA, kSweeper);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card weakened = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.SummonByEffect(mask, {.ignore_conditions = true})
      .Forced(mask)
      .Inspect([set, spell, weakened] {
        ExpectDeclared(1, CATEGORY_DESTROY, Group::FromCards({set, spell}), PLAYER_0);
        ExpectDeclared(1, CATEGORY_ATKCHANGE, weakened, PLAYER_0);
      })
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(weakened.GetAttack(), 700);
}

}  // namespace fusions

namespace spells {

// ---- Spells and Traps

constexpr Passcode kSwap = 10186633, kAttackStop = 10759529, kFieldEquip = 11881272,
                   kNeosEquip = 11913700, kDestinyRevival = 15294090, kExtraCall = 16169772;
constexpr Passcode kFiendSearch = 18438874, kModes = 18482473, kHandGamble = 19024706,
                   kFourBanish = 191749, kVisionCall = 19186123, kMaskChange = 21143940,
                   kSearch = 213326, kRandomCall = 21597117, kBattleCall = 22020907,
                   kDestinyEquip = 22147147, kVision = 22865492, kFusionDraw = 25614410,
                   kWarriorGuard = 26647858, kDestinyFusion = 26841274, kRecall = 27191436,
                   kBlastEquip = 29612557;
constexpr Passcode kStopper = 32679370, kKeeper = 58932615, kWearer = 86188410;
constexpr Passcode kFieldSpell = 10080320, kTwoNormalsFusion = 10817524;

const Plain kElemental = {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}};
const Plain kSpacian = {.type = TYPE_EFFECT, .setcodes = {SET_NEO_SPACIAN}};
const Plain kDestiny = {.type = TYPE_EFFECT, .setcodes = {SET_DESTINY_HERO}};
const Plain kElementalNormal = {.setcodes = {SET_ELEMENTAL_HERO}};

// The swap returns the monster and calls one of another name; the same name is never offered.
TEST(HeroSpells, TheSwapCallsAMonsterOfAnotherName) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSwap);
  const Plain named = {.code = 900800001, .type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}};
  Card returned = board.Place(me, LOCATION_MZONE, named);
  board.Place(me, LOCATION_DECK, named);
  Card spacian = board.Place(me, LOCATION_DECK, kSpacian);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}});
  board.Activate(spell).Choose({returned}).Offering({spacian}).Choose({spacian}).Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spacian.IsLocation(LOCATION_MZONE) && spacian.IsControler(me));
  // Once per turn by name, even with another copy.
  board.Place(me, LOCATION_MZONE, kElemental);
  board.Place(me, LOCATION_DECK, kElemental);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwap)));
}

TEST(HeroSpells, TheSwapNeedsACardOfAnotherNameInTheDeck) {
  Board board;
  const Plain named = {.code = 900800002, .type = TYPE_EFFECT, .setcodes = {SET_NEO_SPACIAN}};
  board.Place(me, LOCATION_MZONE, named);
  board.Place(me, LOCATION_DECK, named);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwap)));
}

// The Graveyard effect takes a lone CARD_NEOS or an Elemental HERO with a Neo-Spacian, never two
// of one side.
TEST(HeroSpells, TheRecycleTakesNeosAloneOrAPair) {
  struct Row {
    bool neos;
    std::vector<Plain> grave;
    bool offered;
  };
  for (auto [neos, grave, offered] :
       {Row{true, {}, true}, Row{false, {kElemental, kSpacian}, true},
        Row{false, {kElemental, kElemental}, false}, Row{false, {kSpacian, kSpacian}, false},
        Row{false, {kElemental}, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kSwap);
    if (neos) board.Place(me, LOCATION_GRAVE, CARD_NEOS);
    for (const Plain& card : grave) board.Place(me, LOCATION_GRAVE, card);
    EXPECT_EQ(board.CanActivate(spell), offered) << neos << grave.size();
  }
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSwap);
  Card elemental = board.Place(me, LOCATION_GRAVE, kElemental);
  Card spacian = board.Place(me, LOCATION_GRAVE, kSpacian);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Choose({elemental, spacian}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(elemental.IsLocation(LOCATION_DECK | LOCATION_HAND));
  EXPECT_TRUE(spacian.IsLocation(LOCATION_DECK | LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  Card second = board.Place(me, LOCATION_GRAVE, kSwap);
  board.Place(me, LOCATION_GRAVE, CARD_NEOS);
  EXPECT_FALSE(board.CanActivate(second));
}

// In the opponent's turn only, with the named monster to Tribute: the attack stops and a search
// follows.
TEST(HeroSpells, TheAttackStopperTributesItsMonsterAndSearches) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAttackStop);
  Card stopper = board.Place(me, LOCATION_MZONE, kStopper);
  Card wanted = board.Place(me, LOCATION_DECK, kElemental);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, stopper).Respond(trap).Choose({wanted}).Resolve();
  EXPECT_TRUE(stopper.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(HeroSpells, TheAttackStopperIsNotOfferedWithoutItsMonsterOrInItsOwnersTurn) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAttackStop);
    Card defender = board.Place(me, LOCATION_MZONE, kElemental);
    board.Place(me, LOCATION_HAND, kStopper);
    board.Place(me, LOCATION_DECK, kElemental);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, defender).NeverOffering(trap).Resolve();
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kStopper);
  board.Place(me, LOCATION_DECK, kElemental);
  Card trap = board.Place(me, LOCATION_SZONE, kAttackStop);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker).NeverOffering(trap).Resolve();
}

// The ATK and the protection come and go with a card in the controller's Field Zone; the base DEF
// counts, never below 0. A HERO of Level 5 or more on either side can wear it.
TEST(HeroSpells, TheFieldEquipNeedsAFieldCard) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kFieldEquip);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .level = 6});
  Card hero = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .level = 5, .attack = 2000, .defense = 1500});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
  Card high = board.Place(opponent, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .level = 8});
  board.Place(opponent, LOCATION_MZONE, {.level = 8});
  board.Activate(equip).Offering({hero, high}).Choose({hero}).Resolve();
  ASSERT_EQ(equip.GetEquipTarget(), hero);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.Place(opponent, LOCATION_FZONE, kFieldSpell);
  EXPECT_EQ(hero.GetAttack(), 2000);
  EXPECT_TRUE(board.CanActivate(quick));
  board.Place(me, LOCATION_FZONE, kFieldSpell);
  EXPECT_EQ(hero.GetAttack(), 3500);
  EXPECT_FALSE(board.CanActivate(quick));
}

TEST(HeroSpells, TheFieldEquipAddsNothingForANegativeBaseDefense) {
  Board board;
  Card hero = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .level = 7, .defense = 0});
  Card equip = board.Place(me, LOCATION_SZONE, kFieldEquip, {.position = POS_FACEUP});
  board.Equip(equip, hero);
  board.Place(me, LOCATION_FZONE, kFieldSpell);
  step::Give(hero, hero, EFFECT_SET_BASE_DEFENSE, -500);
  EXPECT_EQ(hero.GetAttack(), 1000);
}

static Card EquippedHero(Board& board, Passcode equip, const Plain& monster) {
  Card hero = board.Place(me, LOCATION_MZONE, monster);
  board.Equip(board.Place(me, LOCATION_SZONE, equip, {.position = POS_FACEUP}), hero);
  return hero;
}

const Plain kHighHero = {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .level = 6, .attack = 2000};

// At the start of either player's Battle Phase a Field Spell from the hand or Deck is activated.
TEST(HeroSpells, TheFieldEquipActivatesAFieldSpellInEitherBattlePhase) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card hero = EquippedHero(board, kFieldEquip, kHighHero);
    Card equip = hero.GetEquipGroup().GetFirst();
    Card field = board.Place(me, turn == me ? LOCATION_DECK : LOCATION_HAND, kFieldSpell);
    board.ToBattlePhase().Trigger(equip).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE)) << (turn == me);
    EXPECT_EQ(hero.GetAttack(), 3000);
  }
}

TEST(HeroSpells, TheFieldEquipsActivateOneFieldSpellPerTurn) {
  Board board;
  Card first = EquippedHero(board, kFieldEquip, kHighHero).GetEquipGroup().GetFirst();
  Card second = EquippedHero(board, kFieldEquip, kHighHero).GetEquipGroup().GetFirst();
  board.Place(me, LOCATION_DECK, kFieldSpell);
  board.Place(me, LOCATION_HAND, kFieldSpell);
  board.ToBattlePhase().Trigger(first).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_FZONE), 1);
  // The two copies share the one use.
  for (Effect effect : second.GetOwnEffects()) {
    if (effect.GetDescription() == aux::Stringid(kFieldEquip, 0)) {
      EXPECT_FALSE(effect.CheckCountLimit(me));
    }
  }
}

// Sent to the Graveyard after its monster destroys an opposing one, it lets that monster attack
// again; declined, it stays.
TEST(HeroSpells, TheFieldEquipTradesItselfForASecondAttack) {
  for (bool used : {true, false}) {
    Board board;
    Card hero = EquippedHero(board, kFieldEquip, kHighHero);
    Card equip = hero.GetEquipGroup().GetFirst();
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (used) {
      board.Attack(hero, victim).Trigger(equip).Resolve();
      EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    } else {
      board.Attack(hero, victim).Decline(equip).Resolve();
      EXPECT_TRUE(equip.IsLocation(LOCATION_SZONE));
    }
    // The second attack follows at once, on the monster that is left.
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), used);
    EXPECT_EQ(Duel::GetLP(opponent), used ? 5000 : 6500);
  }
}

// The second attack is the attacker's while it is still in the battle: turned face-down and up it
// attacks again, banished and returned it is a new card that does not.
TEST(HeroSpells, TheFieldEquipsSecondAttackNeedsTheSameAttacker) {
  for (auto [befalls, again] :
       {std::pair(kTurnedFaceDownAndUp, true), std::pair(kBanishedAndReturned, false)}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card hero = EquippedHero(board, kFieldEquip, kHighHero);
    Card equip = hero.GetEquipGroup().GetFirst();
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(hero, victim).Trigger(equip).Meanwhile([&] { befalls.befalls(hero); }).Resolve();
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), again);
  }
}

// A Fusion Monster whose named materials hold CARD_NEOS.
static Card NeosFusion(Board& board, Player player = me) {
  Card fusion =
      board.Place(player, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 7});
  fusion.GetMetatable().material = {CARD_NEOS};
  return fusion;
}

// Only a Fusion Monster that names CARD_NEOS can wear it, and while it does its End Phase return is
// optional.
TEST(HeroSpells, TheNeosEquipMakesTheReturnOptional) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kNeosEquip);
  Card fusion = NeosFusion(board);
  Card theirs = NeosFusion(board, opponent);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 7});
  board.Place(me, LOCATION_MZONE, CARD_NEOS);
  board.Activate(equip).Offering({fusion, theirs}).Choose({fusion}).Resolve();
  EXPECT_TRUE(fusion.IsHasEffect(42015635));
  Duel::SendtoGrave(equip, REASON_RULE);
  EXPECT_FALSE(fusion.IsHasEffect(42015635));
}

// When the monster leaves, CARD_NEOS may come from the hand, Deck or Graveyard; not when the equip
// card itself is destroyed.
TEST(HeroSpells, TheNeosEquipCallsNeosWhenItsMonsterLeaves) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card fusion = NeosFusion(board);
    Card equip = board.Place(me, LOCATION_SZONE, kNeosEquip, {.position = POS_FACEUP});
    board.Equip(equip, fusion);
    Card neos = board.Place(me, from, CARD_NEOS);
    board.Destroy(opponent, fusion).Trigger(equip).Resolve();
    EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE)) << from;
  }
  {
    // It answers a leave in the middle of a chain too.
    Board board;
    Card fusion = NeosFusion(board);
    Card equip = board.Place(me, LOCATION_SZONE, kNeosEquip, {.position = POS_FACEUP});
    board.Equip(equip, fusion);
    Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
    Card quick =
        board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); })
        .Respond(quick)
        .Trigger(equip)
        .Resolve();
    EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card fusion = NeosFusion(board);
  Card equip = board.Place(me, LOCATION_SZONE, kNeosEquip, {.position = POS_FACEUP});
  board.Equip(equip, fusion);
  board.Place(me, LOCATION_DECK, CARD_NEOS);
  board.Destroy(opponent, equip).NeverOffering(equip).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// The opponent's effect destroys a face-up Destiny HERO of mine: every Destiny HERO destroyed this
// turn comes back to my field, from either Graveyard.
TEST(HeroSpells, TheDestinyRevivalCallsBackTheDestroyedFromBothGraveyards) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDestinyRevival);
  Card mine = board.Place(me, LOCATION_MZONE, kDestiny);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDestiny);
  Card old = board.Place(me, LOCATION_GRAVE, kDestiny);
  board.Destroy(me, theirs).Resolve();
  board.Fill(me, LOCATION_MZONE, 3);
  // Two to call, into the two zones that are left once mine has gone.
  board.Destroy(opponent, mine).Respond(trap).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(me));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
  EXPECT_TRUE(old.IsLocation(LOCATION_GRAVE));
}

// The Destiny HERO sent to the Graveyard is banished from there by its own trigger's cost before
// the trap could answer: it still counts as it was sent there, and the one destroyed before it
// comes back.
TEST(HeroSpells, TheDestinyRevivalAnswersADestinyHeroThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDestinyRevival);
  Card earlier = board.Place(me, LOCATION_MZONE, kDestiny);
  Card sent = board.Place(me, LOCATION_MZONE, kDestiny);
  board.Destroy(me, earlier).Resolve();
  board.BanishesItselfOn(sent, EVENT_TO_GRAVE);
  board.Destroy(opponent, sent).By(me).Trigger(sent).Respond(trap).Resolve();
  ASSERT_TRUE(sent.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(earlier.IsLocation(LOCATION_MZONE));
}

TEST(HeroSpells, TheDestinyRevivalAnswersOnlyTheOpponentsEffectOnAFaceupDestinyHero) {
  struct Row {
    Player by;
    Plain destroyed;
    Position position;
  };
  for (auto [by, destroyed, position] :
       {Row{me, kDestiny, POS_FACEUP_ATTACK}, Row{opponent, kElemental, POS_FACEUP_ATTACK},
        Row{opponent, kDestiny, POS_FACEDOWN_DEFENSE}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDestinyRevival);
    board.Place(me, LOCATION_GRAVE, kDestiny);
    Card monster = board.Place(me, LOCATION_MZONE, destroyed, {.position = position});
    board.Destroy(by, monster).NeverOffering(trap).Resolve();
  }
}

// The opponent's copies ask the moved monsters about their own player: my Destiny HERO that my own
// effect destroyed, or my Elemental HERO destroyed by their attacker, is none of theirs.
TEST(HeroSpells, TheOpponentsCopiesAnswerForTheirOwnPlayer) {
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kDestinyRevival);
    Card mine = board.Place(me, LOCATION_MZONE, kDestiny);
    board.Destroy(me, mine).NeverOffering(trap).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kHandGamble);
  board.Place(opponent, LOCATION_HAND, kElemental);
  Card mine = board.Place(me, LOCATION_MZONE, kElemental);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), mine)
      .NeverOffering(trap)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// The monsters to call are gathered as the trap resolves: one of them banished from the
// Graveyard meanwhile stays there, and another Destiny HERO destroyed meanwhile comes too.
TEST(HeroSpells, TheDestinyRevivalCallsWhatIsEligibleAsItResolves) {
  for (bool banished : {true, false}) {
    SCOPED_TRACE(banished);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDestinyRevival);
    Card earlier = board.Place(me, LOCATION_MZONE, kDestiny);
    Card mine = board.Place(me, LOCATION_MZONE, kDestiny);
    Card later = board.Place(me, LOCATION_MZONE, kDestiny);
    board.Destroy(me, earlier).Resolve();
    board.Destroy(opponent, mine)
        .Respond(trap)
        .Meanwhile([&] {
          if (banished) {
            Duel::Remove(earlier, POS_FACEUP, REASON_EFFECT);
          } else {
            Duel::Destroy(later, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(earlier.IsLocation(LOCATION_MZONE), !banished);
    EXPECT_TRUE(later.IsLocation(LOCATION_MZONE));
  }
}

// All or nothing: two to call with one free zone, or two under CARD_BLUEEYES_SPIRIT, call none.
TEST(HeroSpells, TheDestinyRevivalSummonsAllOrNone) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDestinyRevival);
    Card first = board.Place(me, LOCATION_MZONE, kDestiny);
    Card second = board.Place(me, LOCATION_MZONE, kDestiny);
    board.Destroy(me, first).Resolve();
    board.Fill(me, LOCATION_MZONE, 2);
    board.Destroy(opponent, second)
        .Respond(trap)
        .Meanwhile([&] {
          if (one_at_a_time) {
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            board.Place(me, LOCATION_MZONE);
            board.Place(me, LOCATION_MZONE);
          }
        })
        .Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  }
}

const Plain kExtraElemental = {.type = TYPE_FUSION | TYPE_EFFECT,
                               .setcodes = {SET_ELEMENTAL_HERO},
                               .level = 7,
                               .attack = 2500};

// Without a face-up CARD_NEOS, the monster cannot attack, is negated and goes back in the End
// Phase.
TEST(HeroSpells, TheExtraCallRestrictsWithoutNeos) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExtraCall);
  Card fusion = board.Place(me, LOCATION_EXTRA, kExtraElemental);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_FUSION, .setcodes = {SET_ELEMENTAL_HERO}, .level = 8});
  board.Place(me, LOCATION_MZONE, CARD_NEOS, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fusion.IsDisabled());
  EXPECT_FALSE(board.CanAttack(fusion));
  board.ToMainPhase2().Resolve();
  board.Place(me, LOCATION_EXTRA, kExtraElemental);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kExtraCall)));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));

  // No zone of the player's takes a monster from the Extra Deck, though the opponent has room.
  Board full;
  full.Place(me, LOCATION_EXTRA, kExtraElemental);
  full.Fill(me, LOCATION_MZONE, 5);
  full.Place(me, LOCATION_EMZONE, Plain{}, {.sequence = 0});
  EXPECT_FALSE(full.CanActivate(full.Place(me, LOCATION_HAND, kExtraCall)));
}

TEST(HeroSpells, TheExtraCallIsFreeWithNeosOnTheFieldOrInTheGraveyard) {
  for (Location neos : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kExtraCall);
    Card spacian = board.Place(me, LOCATION_EXTRA,
                               {.type = TYPE_FUSION, .setcodes = {SET_NEO_SPACIAN}, .level = 7});
    board.Place(me, neos, CARD_NEOS);
    board.Activate(spell).Resolve();
    EXPECT_FALSE(spacian.IsDisabled());
    EXPECT_TRUE(board.CanAttack(spacian));
    board.EndTurn().Resolve();
    EXPECT_TRUE(spacian.IsLocation(LOCATION_MZONE));
  }
}

// The End Phase return lets go of a monster that has left the field and come back.
TEST(HeroSpells, TheExtraCallReturnsOnlyTheMonsterItSummoned) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExtraCall);
  Card fusion = board.Place(me, LOCATION_EXTRA, kExtraElemental);
  board.Activate(spell).Resolve();
  board
      .Do(me,
          [&](const Call& call) {
            Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT);
            Duel::SpecialSummon(fusion, call.tp, {.ignore_conditions = true});
          })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(fusion.IsDisabled());
}

// The opponent's Graveyard opens the three activations at 1, 4 and 10 monsters, only with a
// face-up Fiend of mine; one of them per turn.
TEST(HeroSpells, TheFiendSpellOpensByTheOpponentsGraveyard) {
  struct Row {
    int monsters;
    bool fiend;
    std::array<bool, 3> offered;
  };
  for (auto [monsters, fiend, offered] :
       {Row{3, true, {true, false, false}}, Row{4, true, {true, true, false}},
        Row{10, true, {true, true, true}}, Row{10, false, {false, false, false}}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kFiendSearch);
    board.Place(me, LOCATION_MZONE, {.race = fiend ? RACE_FIEND : RACE_WARRIOR});
    board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND}, {.position = POS_FACEDOWN_DEFENSE});
    board.Fill(opponent, LOCATION_GRAVE, monsters);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_GRAVE, {});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(board.CanActivate(spell, n), offered[n]) << monsters << n;
  }
}

TEST(HeroSpells, TheFiendSpellSearchesAndAllowsOneActivationPerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFiendSearch);
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  board.Fill(opponent, LOCATION_GRAVE, 10);
  Card dark_fusion = board.Place(me, LOCATION_DECK, CARD_DARK_FUSION);
  Card hero = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HERO}});
  Card fusion = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_FUSION}});
  board.Activate(spell, 1).Offering({dark_fusion, hero}).Choose({hero}).Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kFiendSearch, 1)));
  Card second = board.Place(me, LOCATION_HAND, kFiendSearch);
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(board.CanActivate(second, n));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(second, 2).Offering({fusion}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_HAND));
}

// The destruction targets as many opposing cards as I have face-up Elemental HEROes, counted at
// activation, and declares them.
TEST(HeroSpells, TheModesDestroyUpToTheNumberOfElementalHeroes) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kModes);
  board.Fill(me, LOCATION_MZONE, 2, kElemental);
  board.Place(me, LOCATION_MZONE, kElemental, {.position = POS_FACEDOWN_DEFENSE});
  Group targets = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Activate(spell)
      .Option(aux::Stringid(kModes, 2))
      .Choose({targets[0], targets[2]})
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_DESTROY, Group::FromCards({targets[0], targets[2]}), PLAYER_0);
      })
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE, kElemental); })
      .Resolve();
  EXPECT_TRUE(targets[0].IsLocation(LOCATION_GRAVE) && targets[2].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(targets[1].IsLocation(LOCATION_MZONE));
  // One card of this name per turn, whichever effect it chose.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kModes)));
}

TEST(HeroSpells, TheModesOfferDestructionOnlyWithAFaceupElementalHero) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kModes);
  board.Place(me, LOCATION_MZONE, kElemental, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE);
  Duel::RegisterFlagEffect(me, kModes, RESET_PHASE | PHASE_END);
  Duel::RegisterFlagEffect(me, kModes + 100, RESET_PHASE | PHASE_END);
  EXPECT_FALSE(board.CanActivate(spell));
}

// With no free zone at resolution the Graveyard Elemental HERO can only go to the hand.
TEST(HeroSpells, TheModesRecoverToTheHandOrTheField) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kModes);
    Card hero = board.Place(me, LOCATION_GRAVE, kElemental);
    board.Place(me, LOCATION_GRAVE, kElemental);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
    Play play = board.Activate(spell)
                    .Option(aux::Stringid(kModes, 3))
                    .Meanwhile([&] {
                      if (!room) board.Fill(me, LOCATION_MZONE, 5);
                    })
                    .Choose({hero});
    if (room) {
      play.Option(aux::Stringid(kModes, 7)).Resolve();
      EXPECT_TRUE(hero.IsLocation(LOCATION_MZONE));
    } else {
      play.Resolve();
      EXPECT_TRUE(hero.IsLocation(LOCATION_HAND));
    }
  }
}

// Piercing for my Elemental HEROes only; direct attacks for those on both sides. Each marks its
// mode as used for the turn.
TEST(HeroSpells, TheModesGivePiercingAndDirectAttacksForTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kModes);
  Card hero = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ELEMENTAL_HERO}, .attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_ELEMENTAL_HERO}});
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  board.Activate(spell).Option(aux::Stringid(kModes, 1)).Resolve();
  EXPECT_TRUE(hero.IsHasEffect(EFFECT_PIERCE));
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_PIERCE));
  EXPECT_TRUE(Duel::HasFlagEffect(me, kModes));
  board.Attack(hero, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
  board.EndTurn().Resolve();
  EXPECT_FALSE(hero.IsHasEffect(EFFECT_PIERCE));

  board.EndTurn().Resolve();
  Card another = board.Place(me, LOCATION_HAND, kModes);
  board.Activate(another).Option(aux::Stringid(kModes, 4)).Resolve();
  EXPECT_TRUE(hero.IsHasEffect(EFFECT_DIRECT_ATTACK));
  EXPECT_TRUE(theirs.IsHasEffect(EFFECT_DIRECT_ATTACK));
  EXPECT_FALSE(wall.IsHasEffect(EFFECT_DIRECT_ATTACK));
  EXPECT_TRUE(Duel::HasFlagEffect(me, kModes + 100));
}

// My Elemental HERO falls in battle in the opponent's turn; the trap is answered with the hand.
static Play LoseAnElemental(Board& board, Card trap) {
  Card defender = board.Place(me, LOCATION_MZONE, kElemental);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  return board.Attack(attacker, defender).Respond(trap);
}

// A picked Elemental HERO monster destroys an opposing monster and comes out; with no zone the
// destruction stands and the card stays in the hand.
TEST(HeroSpells, TheHandGambleDestroysAndSummonsThePickedElementalHero) {
  for (bool room : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
    Card hero = board.Place(me, LOCATION_HAND, kElemental);
    LoseAnElemental(board, trap)
        .Meanwhile([&] {
          if (!room) board.Fill(me, LOCATION_MZONE, 5);
        })
        .Resolve();
    EXPECT_TRUE(board.WasShown(hero, opponent));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
    EXPECT_EQ(hero.IsLocation(LOCATION_MZONE), room);
  }
}

// The player, not the opponent, picks which of the opponent's monsters is destroyed.
TEST(HeroSpells, TheHandGamblesPlayerPicksTheMonsterToDestroy) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
  board.Place(me, LOCATION_HAND, kElemental);
  Card picked = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card spared = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  LoseAnElemental(board, trap).Choose(picked).Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spared.IsOnField());
}

TEST(HeroSpells, TheHandGambleDoesNothingForAnotherPickedCard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
  Card spell =
      board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
  LoseAnElemental(board, trap).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

TEST(HeroSpells, TheHandGambleAnswersOnlyMyElementalHero) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
  board.Place(me, LOCATION_HAND, kElemental);
  Card defender = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, defender).NeverOffering(trap).Resolve();
}

// The Elemental HERO I controlled and the opponent owns falls into their Graveyard and is banished
// from there by its own trigger's cost before the trap could answer: it was still mine as the
// battle sent it on, and the trap is offered.
TEST(HeroSpells, TheHandGambleAnswersMyElementalHeroThatMovedOnFirst) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
  Card hero = board.Place(me, LOCATION_HAND, kElemental);
  Card defender = board.Place(me, LOCATION_MZONE, kElemental, {.owner = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.BanishesItselfOn(defender, EVENT_BATTLE_DESTROYED);
  board.Attack(attacker, defender).Trigger(defender).Respond(trap).Resolve();
  ASSERT_TRUE(defender.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(hero.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(attacker.IsOnField());
}

// My monster lies in the Graveyard as an Elemental HERO by an effect that its own trigger ends
// before the trap could answer: the trap asks as it is offered, and then finds no Elemental HERO.
// The other way round, one that its trigger first makes an Elemental HERO there is answered.
TEST(HeroSpells, TheHandGambleAsksTheFallenMonsterForItsSetCodeAsItIsOffered) {
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
    Card hero = board.Place(me, LOCATION_HAND, kElemental);
    Card defender = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Effect made_hero =
        ended ? board.Affect(defender, EFFECT_ADD_SETCODE, SET_ELEMENTAL_HERO) : Effect();
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.MovesItselfOn(defender, EVENT_BATTLE_DESTROYED, [=](const Call& call) {
      if (call.IsProbe()) return true;
      if (ended) {
        made_hero.Reset();
      } else {
        SingleEffect(defender, EFFECT_ADD_SETCODE)
            .SetValue(SET_ELEMENTAL_HERO)
            .RegisterOn(defender);
      }
      return true;
    });
    Play play = board.Attack(attacker, defender).Trigger(defender);
    (ended ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    ASSERT_TRUE(defender.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(hero.IsLocation(LOCATION_MZONE), !ended);
    EXPECT_EQ(attacker.IsOnField(), ended);
  }
}

// The fallen Elemental HERO is not asked for again as the trap resolves: banished from the
// Graveyard meanwhile, the gamble is played all the same. Two copies chained each play it: the
// later link destroys the attacker, the earlier finds no monster to destroy, and each summons.
TEST(HeroSpells, TheHandGamblePlaysWhateverBefellTheFallenHero) {
  for (bool two_copies : {false, true}) {
    SCOPED_TRACE(two_copies);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kHandGamble);
    Card second = board.Place(me, LOCATION_SZONE, kHandGamble);
    Group heroes = board.Fill(me, LOCATION_HAND, 2, kElemental);
    Card defender = board.Place(me, LOCATION_MZONE, kElemental);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Play play = board.Attack(attacker, defender).Respond(trap);
    if (two_copies) {
      play.Respond(second).Resolve();
    } else {
      play.Meanwhile([&] { Duel::Remove(defender, POS_FACEUP, REASON_EFFECT); }).Resolve();
    }
    EXPECT_FALSE(attacker.IsOnField());
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_MZONE).Where([&](Card c) { return heroes.IsContains(c); })),
              two_copies ? 2 : 1);
  }
}

// Four named cards leave the Graveyard for an Elemental HERO Normal Monster from the Deck, and such
// monsters attack directly this turn, even when none could be summoned.
TEST(HeroSpells, TheFourBanishCallsANormalElementalHeroAndGrantsDirectAttacks) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kFourBanish);
    Group named;
    for (Passcode code : {74825788, 213326, 37318031, 63703130}) {
      named.AddCard(board.Place(me, LOCATION_GRAVE, code));
    }
    Card spare = board.Place(me, LOCATION_GRAVE, 74825788);
    Card called = board.Place(me, LOCATION_DECK, kElementalNormal);
    board.Place(me, LOCATION_DECK, kElemental);
    Card standing = board.Place(me, LOCATION_MZONE, kElementalNormal);
    Card effect = board.Place(me, LOCATION_MZONE, kElemental);
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell)
        .Meanwhile([&] {
          if (!room) board.Fill(me, LOCATION_MZONE, 3);
        })
        .Resolve();
    EXPECT_EQ(named.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 4);
    EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(called.IsLocation(LOCATION_MZONE), room);
    EXPECT_TRUE(standing.IsHasEffect(EFFECT_DIRECT_ATTACK));
    EXPECT_EQ(static_cast<bool>(called.IsHasEffect(EFFECT_DIRECT_ATTACK)), room);
    EXPECT_FALSE(effect.IsHasEffect(EFFECT_DIRECT_ATTACK));
  }
}

TEST(HeroSpells, TheFourBanishNeedsAllFourNamedCards) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kFourBanish);
  for (Passcode code : {74825788, 213326, 37318031}) board.Place(me, LOCATION_GRAVE, code);
  board.Place(me, LOCATION_REMOVED, 63703130);
  board.Place(me, LOCATION_DECK, kElementalNormal);
  EXPECT_FALSE(board.CanActivate(spell));
}

const Plain kVisionHero = {.type = TYPE_EFFECT, .setcodes = {SET_VISION_HERO}};

static void Hurt(Board& board, Player player, Card answering = {}) {
  Play play = board.Do(player.Opponent(),
                       [player](const Call&) { Duel::Damage(player, 500, REASON_EFFECT); });
  if (answering) {
    play.Trigger(answering).Resolve();
  } else {
    play.Resolve();
  }
}

// Damage to its player sets it as a Continuous Trap, also amid an effect that goes on after it;
// damage to the opponent does not.
TEST(HeroSpells, TheVisionHeroSetsItselfWhenItsPlayerIsHurt) {
  Board board;
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 500, REASON_EFFECT); })
      .NeverOffering(vision)
      .Resolve();
  board
      .Do(opponent,
          [](const Call& call) {
            Duel::Damage(me, 500, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .Trigger(vision)
      .Resolve();
  EXPECT_TRUE(vision.IsLocation(LOCATION_SZONE) && vision.IsFaceup());
  EXPECT_TRUE(vision.IsContinuousTrap());
}

// It needs a free Spell & Trap Zone of its own player's.
TEST(HeroSpells, TheVisionHeroNeedsAZoneOfItsOwn) {
  Board board;
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .NeverOffering(vision)
      .Resolve();
}

TEST(HeroSpells, TheVisionHeroStaysAwayIfItLeftTheGraveyard) {
  Board board;
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .Trigger(vision)
      .Meanwhile([&] { Duel::Remove(vision, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_SZONE), 0);
}

// Each name sets itself once per turn.
TEST(HeroSpells, TheVisionHeroSetsItselfOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kVision);
  Card second = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, first);
  ASSERT_TRUE(first.IsLocation(LOCATION_SZONE));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// Each name comes out of the Spell & Trap Zone once per turn.
TEST(HeroSpells, TheVisionHeroComesOutOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, first);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card second = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, second);
  board.Fill(me, LOCATION_MZONE, 2, {.setcodes = {SET_HERO}});
  board.Activate(first).ChooseAny().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));
}

// From the Spell & Trap Zone, in a Main Phase, a HERO is Tributed for it; then it calls a Level 4
// or lower Vision HERO from the Deck.
TEST(HeroSpells, TheVisionHeroComesOutForATributeAndCallsAnother) {
  Board board;
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, vision);
  Card tribute = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_HERO}});
  board.Place(me, LOCATION_MZONE, {});
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card called = board.Place(me, LOCATION_DECK, kVisionHero);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_VISION_HERO}, .level = 5});
  board.Activate(vision).Trigger(vision).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  // Its Deck summon is once per turn, whatever summons it from the Spell & Trap Zone.
  board.Place(me, LOCATION_DECK, kVisionHero);
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoGrave(vision, REASON_EFFECT);
            Duel::MoveToField(vision, call.tp, {});
          })
      .Resolve();
  board.SummonByEffect(vision).NeverOffering(vision).Resolve();
  EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE));
}

TEST(HeroSpells, TheVisionHeroComesOutOnlyInAMainPhaseAsAContinuousTrap) {
  Board board;
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, vision);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_HERO}});
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(vision));
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(board.CanActivate(vision));
  board
      .Do(me,
          [&](const Call& call) {
            Duel::Remove(vision, POS_FACEUP, REASON_EFFECT);
            Duel::MoveToField(vision, call.tp, {});
          })
      .Resolve();
  EXPECT_FALSE(board.CanActivate(vision));
}

// The Spell calls a Vision HERO from the Spell & Trap Zone, which then calls another; from the
// Graveyard, after its turn, it fetches a Vision HERO monster.
TEST(HeroSpells, TheVisionSpellCallsFromTheSpellAndTrapZone) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kVisionCall);
  Card vision = board.Place(me, LOCATION_GRAVE, kVision);
  Hurt(board, me, vision);
  Card called = board.Place(me, LOCATION_DECK, kVisionHero);
  board.Activate(spell).Trigger(vision).Resolve();
  EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  Card fetched = board.Place(me, LOCATION_GRAVE, kVisionHero);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_VISION_HERO}});
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(spell).Choose({fetched}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
}

const Plain kMasked = {.type = TYPE_FUSION | TYPE_EFFECT,
                       .setcodes = {SET_MASKED_HERO},
                       .attribute = ATTRIBUTE_DARK,
                       .level = 8};

// The HERO goes to the Graveyard and a Masked HERO of its Attribute at resolution comes out,
// ignoring its summoning conditions.
TEST(HeroSpells, TheMaskChangeCallsAMaskedHeroOfTheTargetsAttribute) {
  for (bool changed : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kMaskChange);
    Card hero =
        board.Place(me, LOCATION_MZONE,
                    {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .attribute = ATTRIBUTE_DARK});
    Card dark = board.Place(me, LOCATION_EXTRA, kMasked);
    Plain light_masked = kMasked;
    light_masked.attribute = ATTRIBUTE_LIGHT;
    Card light = board.Place(me, LOCATION_EXTRA, light_masked);
    board.Place(me, LOCATION_EXTRA, changed ? light_masked : kMasked);
    dark.AddCannotBeSpecialSummoned();
    board.Activate(spell)
        .Meanwhile([&] {
          if (changed) step::Give(hero, hero, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_LIGHT);
        })
        .Choose({changed ? light : dark})
        .Resolve();
    EXPECT_TRUE(hero.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(dark.IsLocation(LOCATION_MZONE), !changed);
    EXPECT_EQ(light.IsLocation(LOCATION_MZONE), changed);
  }
}

TEST(HeroSpells, TheMaskChangeNeedsAMaskedHeroOfTheSameAttribute) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kMaskChange);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
  board.Place(me, LOCATION_EXTRA, kMasked);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_FUSION, .setcodes = {SET_HERO}, .attribute = ATTRIBUTE_EARTH});
  EXPECT_FALSE(board.CanActivate(spell));
}

// The room and the summon it asks for are its own player's: the opponent's full zones and lock do
// not stop it.
TEST(HeroSpells, TheMaskChangeAsksForRoomAndASummonOfItsOwnPlayer) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kMaskChange);
  Card hero =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .attribute = ATTRIBUTE_DARK});
  Card masked = board.Place(me, LOCATION_EXTRA, kMasked);
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Fill(opponent, LOCATION_EMZONE, 1);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_GRAVE) && masked.IsLocation(LOCATION_MZONE));
}

TEST(HeroSpells, TheSearchFindsAnElementalHeroMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearch);
  Card hero = board.Place(me, LOCATION_DECK, kElemental);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ELEMENTAL_HERO}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_HERO}});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(hero.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(hero, opponent));
}

// In the opponent's turn, a random card from my hand is summoned, or else sent to the Graveyard.
TEST(HeroSpells, TheRandomCallSummonsOrDiscardsThePickedCard) {
  for (bool monster : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kRandomCall);
    Card picked = board.Place(me, LOCATION_HAND, Plain{});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Play play = board.Attack(attacker).Respond(trap).Meanwhile([&] {
      if (!monster) {
        Duel::SendtoDeck(picked, SEQ_DECKSHUFFLE, REASON_EFFECT);
        picked = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
      }
    });
    // A monster that arrives makes the opponent choose the attack again.
    if (monster) (void)play.By(opponent).No();
    play.Resolve();
    EXPECT_TRUE(board.WasShown(picked, opponent));
    EXPECT_TRUE(picked.IsLocation(monster ? LOCATION_MZONE : LOCATION_GRAVE));
  }
}

// The summon is its player's: the opponent's full zones and lock do not stop it.
TEST(HeroSpells, TheRandomCallSummonsForItsOwnPlayer) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRandomCall);
  Card picked = board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Fill(opponent, LOCATION_MZONE, 4);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Attack(attacker).Respond(trap).By(opponent).No().Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_MZONE));
}

// The picked card is shown, and the rest of the hand keeps its order.
TEST(HeroSpells, TheRandomCallLeavesTheHandUnshuffled) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRandomCall);
  Group hand = board.Fill(me, LOCATION_HAND, 6);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker).Respond(trap).By(opponent).No().Resolve();
  Group picked = hand.Filter([](Card c) { return c.IsLocation(LOCATION_MZONE); });
  ASSERT_EQ(picked.size(), 1);
  EXPECT_TRUE(board.WasShown(picked.GetFirst(), opponent));
  EXPECT_EQ(Duel::GetFieldGroup(me, LOCATION_HAND).cards(), (hand - picked).cards());
}

// A player who cannot Special Summon keeps the hand as it is.
TEST(HeroSpells, TheRandomCallDoesNothingForALockedPlayer) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRandomCall);
  Card card = board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker)
      .Respond(trap)
      .Meanwhile([&] { board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(card, opponent));
}

TEST(HeroSpells, TheRandomCallIsNotOfferedInMyTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRandomCall);
  board.Place(me, LOCATION_HAND, Plain{});
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.Attack(attacker).NeverOffering(trap).Resolve();
}

// Any monster of mine destroyed by battle calls a Level 4 or lower Elemental HERO from the hand or
// Deck.
TEST(HeroSpells, TheBattleCallSummonsALowElementalHero) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kBattleCall);
    Card called = board.Place(me, from, kElemental);
    board.Place(me, from, {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}, .level = 5});
    board.Place(me, from, {.type = TYPE_EFFECT, .setcodes = {SET_HERO}});
    Card defender = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, defender).Respond(trap).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE)) << from;
  }
}

// The monster is judged as the battle sent it to the Graveyard: one that an earlier link's cost
// banished from there before the Trap could be activated still counts.
TEST(HeroSpells, TheBattleCallAnswersAMonsterThatMovedOnBeforeItsActivation) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBattleCall);
  Card called = board.Place(me, LOCATION_DECK, kElemental);
  Card defender = board.Place(me, LOCATION_MZONE);
  Card banisher = board.Place(me, LOCATION_MZONE, {.defense = 3000});
  OptionalTrigger(banisher, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, [](Card c) { return c.IsMonster(); })))
      .SetOperation([](const Call&) {})
      .Register();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, defender).By(me).Trigger(banisher).Respond(trap).Resolve();
  ASSERT_TRUE(defender.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// After each attack of its Destiny HERO it must destroy a Spell or Trap, itself if there is no
// other.
TEST(HeroSpells, TheDestinyEquipDestroysASpellOrTrapAfterEachAttack) {
  for (bool other : {true, false}) {
    Board board;
    Card hero = EquippedHero(board, kDestinyEquip, kDestiny);
    Card equip = hero.GetEquipGroup().GetFirst();
    Card trap = other ? board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}) : Card();
    Play play = board.Attack(hero).Forced(equip);
    if (other) (void)play.Choose({trap});
    play.Resolve();
    EXPECT_EQ(equip.IsLocation(LOCATION_GRAVE), !other);
    if (other) {
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Once it has left the field it destroys nothing.
TEST(HeroSpells, TheDestinyEquipThatLeftDestroysNothing) {
  Board board;
  Card hero = EquippedHero(board, kDestinyEquip, kDestiny);
  Card equip = hero.GetEquipGroup().GetFirst();
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Attack(hero)
      .Forced(equip)
      .Choose({trap})
      .Meanwhile([&] { Duel::SendtoHand(equip, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
}

TEST(HeroSpells, TheDestinyEquipFitsOnlyADestinyHero) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kDestinyEquip);
  Card destiny = board.Place(opponent, LOCATION_MZONE, kDestiny);
  board.Place(me, LOCATION_MZONE, kElemental);
  board.Place(me, LOCATION_MZONE, kDestiny, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(equip).Offering({destiny}).Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), destiny);
}

// A Fusion Monster that names a HERO as material, for the draw.
static Card HeroFusion(Board& board, Location where) {
  Card fusion = board.Place(me, where, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8});
  fusion.GetMetatable().material_setcode = {SET_HERO};
  return fusion;
}

// The Fiend Spell's draw and the Fusion draw aim at their player, and declare the draw.
TEST(HeroSpells, TheDrawsAimAtTheirPlayerAndAreDeclared) {
  auto aimed = [](int count) {
    return [count] {
      ExpectAmountDeclared(1, CATEGORY_DRAW, opponent, count);
      EXPECT_EQ(Duel::GetChainInfo(1).target_player, opponent);
      EXPECT_EQ(Duel::GetChainInfo(1).target_param, count);
    };
  };
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kFiendSearch);
    board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND});
    board.Place(me, LOCATION_GRAVE, {});
    board.Activate(spell, 0).Inspect(aimed(1)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  }
  Board board({.turn_player = opponent, .deck = 10});
  Card spell = board.Place(opponent, LOCATION_HAND, kFusionDraw);
  for (int i = 0; i < 2; ++i) {
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8})
        .GetMetatable()
        .material_setcode = {SET_HERO};
  }
  board.Activate(spell).Inspect(aimed(3)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 3);
}

TEST(HeroSpells, TheFusionDrawReturnsTwoHeroFusionsForThree) {
  Board board({.deck = 10});
  Card spell = board.Place(me, LOCATION_HAND, kFusionDraw);
  Card first = HeroFusion(board, LOCATION_GRAVE);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8});
  EXPECT_FALSE(board.CanActivate(spell));
  Card second = HeroFusion(board, LOCATION_GRAVE);
  Card third = HeroFusion(board, LOCATION_GRAVE);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_EXTRA) && second.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 3);
  HeroFusion(board, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFusionDraw)));
}

// It equips itself to a small Warrior, which monsters of 1900 or more ATK then cannot attack.
TEST(HeroSpells, TheWarriorGuardKeepsStrongAttackersAway) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kWarriorGuard);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Place(me, LOCATION_MZONE, {.attack = 1600});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1900});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.ToBattlePhase().Respond(trap).Offering({warrior}).Resolve();
  ASSERT_EQ(trap.GetEquipTarget(), warrior);
  EXPECT_FALSE(strong.GetAttackableTarget().monsters.IsContains(warrior));
  EXPECT_TRUE(weak.GetAttackableTarget().monsters.IsContains(warrior));
  // The limit follows the ATK.
  board.Do(me, [&](const Call&) { warrior.UpdateAttack(100, RESET_EVENT | RESETS_STANDARD); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

TEST(HeroSpells, TheWarriorGuardGoesToTheGraveyardWhenItsTargetIsGone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kWarriorGuard);
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Activate(trap)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// Only Destiny HEROes on the field serve as material, and the Fusion Monster cannot be destroyed
// this turn.
TEST(HeroSpells, TheDestinyFusionUsesDestinyHeroesOnTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDestinyFusion);
  Card fusion = board.Place(me, LOCATION_EXTRA, kTwoNormalsFusion);
  const Plain normal_destiny = {.setcodes = {SET_DESTINY_HERO}};
  Group materials = board.Fill(me, LOCATION_MZONE, 2, normal_destiny);
  board.Place(me, LOCATION_HAND, normal_destiny);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(spell)
      .Choose({fusion})
      .Offering({materials[0], materials[1]})
      .Choose(materials)
      .Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(HeroSpells, TheDestinyFusionTakesNoOtherMaterial) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDestinyFusion);
  board.Place(me, LOCATION_EXTRA, kTwoNormalsFusion);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DESTINY_HERO}});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_HERO}});
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_DESTINY_HERO}});
  EXPECT_FALSE(board.CanActivate(spell));
}

// Every other face-up Elemental HERO on the field goes back to its owner's hand, while my 58932615
// stays.
TEST(HeroSpells, TheRecallReturnsTheOtherElementalHeroes) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecall);
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  Card mine = board.Place(me, LOCATION_MZONE, kElemental);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kElemental);
  Card their_keeper = board.Place(opponent, LOCATION_MZONE, kKeeper);
  Card hidden =
      board.Place(opponent, LOCATION_MZONE, kElemental, {.position = POS_FACEDOWN_DEFENSE});
  Card other = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_HERO}});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && mine.IsControler(me));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE) && their_keeper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
}

TEST(HeroSpells, TheRecallNeedsMyFaceupKeeper) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRecall);
  board.Place(me, LOCATION_MZONE, kKeeper, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kKeeper);
  board.Place(me, LOCATION_MZONE, kElemental);
  EXPECT_FALSE(board.CanActivate(spell));
}

// Its monster destroyed by an effect and sent to the Graveyard, it destroys every Spell and Trap
// and burns 100 for each; not when the monster falls in battle or is banished, nor when it is
// itself destroyed.
TEST(HeroSpells, TheBlastEquipBurnsForEachSpellAndTrap) {
  enum class Loss { kEffect, kBattle, kBanished, kItself };
  for (Loss loss : {Loss::kEffect, Loss::kBattle, Loss::kBanished, Loss::kItself}) {
    Board board({.turn_player = opponent});
    Card wearer = board.Place(me, LOCATION_MZONE, kWearer);
    Card equip = board.Place(me, LOCATION_SZONE, kBlastEquip, {.position = POS_FACEUP});
    board.Equip(equip, wearer);
    EXPECT_EQ(wearer.GetAttack(), 1700);
    Group others = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_TRAP});
    others.AddCard(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}));
    switch (loss) {
      case Loss::kEffect:
        board.Destroy(opponent, wearer)
            .Forced(equip)
            .Inspect([&] {
              ExpectDeclared(1, CATEGORY_DESTROY, others, PLAYER_0);
              std::optional<OperationInfo> damage = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
              ASSERT_TRUE(damage.has_value());
              EXPECT_EQ(damage->player, opponent);
              EXPECT_EQ(damage->param, 300);
            })
            .Resolve();
        break;
      case Loss::kBattle:
        board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), wearer).Resolve();
        break;
      case Loss::kBanished:
        board
            .Do(opponent,
                [&](const Call&) { Duel::Destroy(wearer, REASON_EFFECT, LOCATION_REMOVED); })
            .Resolve();
        break;
      case Loss::kItself:
        board.Destroy(opponent, equip).Resolve();
        break;
    }
    bool burst = loss == Loss::kEffect;
    EXPECT_EQ(others.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }),
              burst ? 3 : 0);
    EXPECT_EQ(Duel::GetLP(opponent), burst ? 7700 : 8000);
  }
}

// Back in the hand after its monster was destroyed by an effect, and destroyed by the GOAT rules
// when its next wearer leaves before it resolves, it destroys nothing: the monster in the Graveyard
// was of its earlier life.
TEST(HeroSpells, TheBlastEquipAnswersNoWearerOfAnEarlierLife) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card wearer = board.Place(me, LOCATION_MZONE, kWearer);
  Card equip = board.Place(me, LOCATION_HAND, kBlastEquip);
  board.Activate(equip).Choose({wearer}).Resolve();
  ASSERT_EQ(equip.GetEquipTarget(), wearer);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Destroy(opponent, wearer).Forced(equip).Resolve();
  ASSERT_EQ(Duel::GetLP(opponent), 7900);
  board.SendToHand(me, equip).Resolve();
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card next = board.Place(me, LOCATION_MZONE, kWearer);
  board.Activate(equip)
      .Choose({next})
      .Meanwhile([&] { Duel::SendtoHand(next, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE) && equip.IsReason(REASON_LOST_TARGET));
  EXPECT_TRUE(trap.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 7900);
}

// What the Modes' recovery may take from the Graveyard is declared for no player: here the Spell
// is the opponent's.
TEST(HeroSpells, TheModesRecoveryIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kModes);
  board.Place(opponent, LOCATION_GRAVE, kElemental);
  board.Activate(spell)
      .Option(aux::Stringid(kModes, 3))
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_GRAVE);
        for (Category category : {CATEGORY_TOHAND, CATEGORY_SPECIAL_SUMMON}) {
          ExpectPossiblyDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_GRAVE);
        }
      })
      .Option(0)
      .Resolve();
}

// What the Swap, the attack stopper, the Neos equip, the Extra Deck call, the four-card banish and
// the Mask Change summon or search is chosen at resolution and declared for no player: here the
// cards are the opponent's.
TEST(HeroSpells, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](int link, Category category, Location places) {
    return [=] { ExpectDeclaredFrom(link, category, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSwap);
    const Plain named = {.code = 900800001, .type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_HERO}};
    Card returned = board.Place(opponent, LOCATION_MZONE, named);
    board.Place(opponent, LOCATION_DECK, kSpacian);
    board.Activate(spell)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .Choose({returned})
        .ChooseAny()
        .Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kAttackStop);
    Card stopper = board.Place(opponent, LOCATION_MZONE, kStopper);
    board.Place(opponent, LOCATION_DECK, kElemental);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, stopper)
        .Respond(trap)
        .Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card fusion = NeosFusion(board, opponent);
    Card equip = board.Place(opponent, LOCATION_SZONE, kNeosEquip, {.position = POS_FACEUP});
    board.Equip(equip, fusion);
    board.Place(opponent, LOCATION_HAND, CARD_NEOS);
    board.Destroy(me, fusion)
        .By(opponent)
        .Trigger(equip)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kExtraCall);
    board.Place(opponent, LOCATION_EXTRA,
                {.type = TYPE_FUSION, .setcodes = {SET_NEO_SPACIAN}, .level = 7});
    board.Place(opponent, LOCATION_MZONE, CARD_NEOS);
    board.Activate(spell).Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kFourBanish);
    for (Passcode code : {74825788, 213326, 37318031, 63703130}) {
      board.Place(opponent, LOCATION_GRAVE, code);
    }
    board.Place(opponent, LOCATION_DECK, kElementalNormal);
    board.Activate(spell).Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kMaskChange);
    board.Place(opponent, LOCATION_MZONE,
                {.type = TYPE_EFFECT, .setcodes = {SET_HERO}, .attribute = ATTRIBUTE_DARK});
    board.Place(opponent, LOCATION_EXTRA, kMasked);
    board.Activate(spell).Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_GRAVE, kSwap);
    Card elemental = board.Place(opponent, LOCATION_GRAVE, kElemental);
    Card spacian = board.Place(opponent, LOCATION_GRAVE, kSpacian);
    board.Activate(spell)
        .Inspect(none(1, CATEGORY_TODECK, LOCATION_GRAVE))
        .Choose({elemental, spacian})
        .Resolve();
  }
}

// The Fiend Spell's searches, the Elemental HERO search and the battle call declare 1 card from
// their places, for no player.
TEST(HeroSpells, WhatIsChosenAtResolutionIsDeclaredFromItsPlaces) {
  auto from = [](Category category, Location places) {
    return [category, places] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  for (int activation : {1, 2}) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kFiendSearch);
    board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND});
    board.Fill(me, LOCATION_GRAVE, 10);
    board.Place(opponent, LOCATION_DECK, CARD_DARK_FUSION);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
    board.Activate(spell, activation)
        .Inspect(from(CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1) << activation;
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    Card hero = board.Place(me, LOCATION_DECK, kElemental);
    board.Activate(spell).Inspect(from(CATEGORY_TOHAND, LOCATION_DECK)).Resolve();
    EXPECT_TRUE(hero.IsLocation(LOCATION_HAND));
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kBattleCall);
    Card called = board.Place(me, LOCATION_DECK, kElemental);
    Card defender = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, defender)
        .Respond(trap)
        .Inspect(from(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK))
        .Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
}

// The Vision HERO declares its own summon from the Spell & Trap Zone, and then its call of 1 card
// from the Deck, both for no player in particular: here it is the opponent's.
TEST(HeroSpells, TheVisionHerosSummonsAreDeclared) {
  Board board({.turn_player = opponent});
  Card vision = board.Place(opponent, LOCATION_GRAVE, kVision);
  Hurt(board, opponent, vision);
  board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_HERO}});
  Card called = board.Place(opponent, LOCATION_DECK, kVisionHero);
  board.Activate(vision)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, vision, PLAYER_0); })
      .Trigger(vision)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE) && called.IsLocation(LOCATION_MZONE));
}

// The Vision Spell's summon and fetch and the Destiny equip's destruction declare their targets.
TEST(HeroSpells, TheTargetedSummonAndFetchAndTheEquipsDestructionDeclareTheirTargets) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kVisionCall);
    Card vision = board.Place(me, LOCATION_GRAVE, kVision);
    Hurt(board, me, vision);
    board.Activate(spell)
        .Inspect([vision] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, vision, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE));
    Card fetched = board.Place(me, LOCATION_GRAVE, kVisionHero);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Activate(spell)
        .Choose({fetched})
        .Inspect([fetched] { ExpectDeclared(1, CATEGORY_TOHAND, fetched, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card hero = EquippedHero(board, kDestinyEquip, kDestiny);
  Card equip = hero.GetEquipGroup().GetFirst();
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Attack(hero)
      .Forced(equip)
      .Choose({trap})
      .Inspect([trap] { ExpectDeclared(1, CATEGORY_DESTROY, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && equip.IsLocation(LOCATION_SZONE));
}

}  // namespace spells

}  // namespace
