/*
 * Plays short duels around a Ritual Spell, a Quick-Play Spell, a searching monster, a Trap and a
 * Fusion Monster, and checks their conditions, costs and limits. Each scenario has its own Board,
 * on which cards are placed before a script of actions and expected answers is run with Resolve.
 * Extra cards that fail just one condition are often placed beside the right ones, so a filter
 * that is too loose changes the choices offered or the outcome. Where a use is expected to be
 * refused, the board is mostly set so that only the tested rule can be the reason.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRitualSpell = 11398951;
constexpr Passcode kBoost = 27331568;
constexpr Passcode kSearcher = 28053106;
constexpr Passcode kTrap = 2507443;
constexpr Passcode kFusion = 10248389;
constexpr Passcode kNamedSpell = 95658967;
// Its Level matters in two places. The Ritual Tributes must add up to 8, and the Quick-Play Spell
// turns it into a gain of 8 * 200 = 1600.
const Plain kAngel = {.type = TYPE_RITUAL | TYPE_EFFECT,
                      .setcodes = {SET_CYBER_ANGEL},
                      .attribute = ATTRIBUTE_LIGHT,
                      .race = RACE_FAIRY,
                      .level = 8};
const Plain kLightFairy = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY};

// ---- The Ritual Spell

TEST(CyberAngel, TheRitualSpellShufflesItsGraveyardTributesIntoTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card angel = board.Place(me, LOCATION_HAND, kAngel);
  Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY, .level = 2});
  Card buried = board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 2});
  Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON, .level = 4});  // not a Tribute
  // The Levels come to 2 + 2 + 4 = 8. Where a Tribute came from decides where it goes: the two
  // from the Graveyard are shuffled into the Deck, and the one from the hand goes to the
  // Graveyard.
  board.Activate(spell).Choose({angel}).Choose({fairy, buried, warrior}).Resolve();
  EXPECT_TRUE(angel.IsRitualSummoned());
  EXPECT_TRUE(fairy.IsLocation(LOCATION_DECK) && buried.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

// Forty-four Level 2 Warriors beside a Level 1 make up a Level 10 only without it; five Level 11s
// on a full field take no Graveyard Level 1s with them, and free no zone without going past the
// Level.
TEST(CyberAngel, TheRitualSpellAnswersAGraveyardFullOfLowLevels) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    Card angel = board.Place(
        me, LOCATION_HAND,
        {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_CYBER_ANGEL}, .level = 10});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 1});
    Group twos = board.Fill(me, LOCATION_GRAVE, 44, {.race = RACE_WARRIOR, .level = 2});
    Group five;
    for (int i = 0; i < 5; ++i) five.AddCard(twos[i]);
    // Offering names the Level 2 monsters alone. Any selection with the Level 1 in it has an odd
    // total and can never be 10, so that card must not be offered. Five of the others make 5 * 2 =
    // 10.
    board.Activate(spell).Choose(angel).Offering(twos).Choose(five).Resolve();
    EXPECT_TRUE(angel.IsRitualSummoned());
    EXPECT_TRUE(five.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }) == 5);
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
    board.Place(me, LOCATION_HAND,
                {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_CYBER_ANGEL}, .level = 10});
    board.Fill(me, LOCATION_MZONE, 5, {.level = 11});
    // Ten of these would make up Level 10 but leave the field full, with no zone for the summoned
    // monster. A Level 11 from the field would free a zone but is already past 10. No selection
    // meets both needs, so the Spell must be refused.
    board.Fill(me, LOCATION_GRAVE, 25, {.race = RACE_WARRIOR, .level = 1});
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

TEST(CyberAngel, TheRitualSpellSummonsOnlyACyberAngel) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  // The Levels match, 4 and 4, and the Tribute is a Fairy in the Graveyard. Only the archetype is
  // missing, so that alone must block the activation.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY, .level = 4});
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(CyberAngel, AGuardedGraveyardTributeCountsForTheActivationButNotAfter) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card angel =
      board.Place(me, LOCATION_HAND,
                  {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_CYBER_ANGEL}, .level = 4});
  Card fairy = board.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY, .level = 4});
  // The protection is not looked at when the Spell is activated, only when it resolves. The
  // activation therefore goes through, and then nothing moves: the Ritual Monster stays in hand
  // and the Tribute in the Graveyard.
  board.Affect(fairy, EFFECT_NECRO_VALLEY);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(angel.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE));
}

// ---- The Quick-Play Spell

TEST(CyberAngel, TheBoostTributesAnAngelFromTheHandForTwoHundredALevel) {
  Board board;
  Card boost = board.Place(me, LOCATION_HAND, kBoost);
  Card copy = board.Place(me, LOCATION_HAND, kBoost);
  Card angel = board.Place(me, LOCATION_HAND, kAngel);
  // A second Tribute stays in hand, and the LIGHT Fairy stays on the field. The later refusal of
  // the copy therefore comes from the limit on uses and not from a missing card.
  board.Place(me, LOCATION_HAND, kAngel);
  Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY});
  board.Activate(boost).Choose({angel}).Choose({fairy}).Resolve();
  EXPECT_TRUE(angel.IsLocation(LOCATION_GRAVE));
  // A Level 8 Tribute gives 8 * 200 = 1600 to both attack and defense, on top of the default 1000.
  // The gain is gone once the turn ends.
  EXPECT_EQ(fairy.GetAttack(), 1000 + 1600);
  EXPECT_EQ(fairy.GetDefense(), 1000 + 1600);
  EXPECT_FALSE(board.CanActivate(copy));
  board.EndTurn().Resolve();
  EXPECT_EQ(fairy.GetAttack(), 1000);
}

TEST(CyberAngel, TheBoostNeedsAnotherLightFairy) {
  Board board;
  Card boost = board.Place(me, LOCATION_HAND, kBoost);
  // The angel is a LIGHT Fairy itself, but it is also the only possible Tribute, and it cannot be
  // both Tribute and target. The other monster is LIGHT but a Warrior.
  board.Place(me, LOCATION_MZONE, kAngel);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR});
  EXPECT_FALSE(board.CanActivate(boost));
}

TEST(CyberAngel, TheBoostedFairyNegatesAnExtraDeckMonsterItBattles) {
  for (bool from_extra : {true, false}) {
    Board board;
    Card boost = board.Place(me, LOCATION_HAND, kBoost);
    board.Place(me, LOCATION_HAND, kAngel);
    Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
    // Both rivals are Special Summoned with 5000 attack and differ only in the Fusion type, so
    // that alone decides the negation. At 5000 against 2600 the rival survives the battle and its
    // state can still be read.
    Card rival = board.Place(opponent, LOCATION_MZONE,
                             from_extra ? Plain{.type = TYPE_FUSION | TYPE_EFFECT, .attack = 5000}
                                        : Plain{.type = TYPE_EFFECT, .attack = 5000},
                             {.summoned = SUMMON_TYPE_SPECIAL});
    board.Activate(boost).Resolve();
    board.Attack(fairy, rival).Resolve();
    EXPECT_EQ(rival.IsDisabled(), from_extra);
  }
}

// The negation is the boosted fairy's own, and ends as its gain does: banished and returned it is a
// new card, and turned face-down and up it has lost both. It then negates nothing it battles.
TEST(CyberAngel, TheBoostedFairysNegationEndsWithItsGain) {
  for (const WhileItWaits& befalls : {kBanishedAndReturned, kTurnedFaceDownAndUp}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card boost = board.Place(me, LOCATION_HAND, kBoost);
    board.Place(me, LOCATION_HAND, kAngel);
    Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
    Card rival =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .attack = 5000},
                    {.summoned = SUMMON_TYPE_SPECIAL});
    board.Activate(boost).Resolve();
    // Runs as a separate effect after the Spell has resolved, so the fairy has already received
    // both the gain and the negation before it loses them.
    board.Do(me, [&](const Call&) { befalls.befalls(fairy); }).Resolve();
    // Stops the test if the gain is still there, because the battle below would then say nothing
    // about a fairy that has lost it.
    ASSERT_EQ(fairy.GetAttack(), 1000);
    board.Attack(fairy, rival).Resolve();
    EXPECT_FALSE(rival.IsDisabled());
  }
}

TEST(CyberAngel, TheBoostComesInTheDamageStepUntilDamageIsCalculated) {
  for (bool activate : {true, false}) {
    Board board;
    Card boost = board.Place(me, LOCATION_SZONE, kBoost);
    board.Place(me, LOCATION_HAND, kAngel);
    Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
    Card rival = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (activate) {
      // The script waits for the part of the Damage Step before damage is calculated. The fairy's
      // attack is then 1000 + 1600 = 2600.
      board.Attack(fairy, rival)
          .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, boost)
          .Resolve();
      EXPECT_EQ(fairy.GetAttack(), 2600);
      continue;
    }
    // Whether the Spell could be activated at the start of the Damage Step, and after damage.
    auto offered = std::make_shared<std::vector<bool>>();
    // The watchers keep their lambdas after this loop, so both hold a shared copy of the vector
    // and not a reference to a local that is destroyed before the board. The answers are stored in
    // the order the events occur, the start of the battle first, which is why the expected list
    // reads true, then false.
    for (EventCode event : {EVENT_BATTLE_START, EVENT_BATTLED}) {
      DuelWatcher(fairy, event)
          .SetOperation([boost, offered](Effect) {
            offered->push_back(boost.GetActivateEffect().IsActivatable(me));
          })
          .RegisterFor(me);
    }
    board.Attack(fairy, rival).Resolve();
    EXPECT_EQ(*offered, (std::vector<bool>{true, false}));
  }
}

// ---- The searcher

TEST(CyberAngel, TheSearcherFindsAMachineAngelSpellOrItsNamedCardOnceATurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card copy = board.Place(me, LOCATION_HAND, kSearcher);
  Card spell = board.Place(me, LOCATION_DECK, kRitualSpell);
  Card named = board.Place(me, LOCATION_DECK, kNamedSpell);
  // Has the right archetype but is a Trap, so it must be missing from what is offered.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_MACHINE_ANGEL}});
  board.Summon(searcher).Trigger(searcher).Offering({spell, named}).Choose({named}).Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_HAND));
  // The Ritual Spell is still in the Deck, so the second copy would have something to find. Its
  // trigger must stay silent because the effect was already used this turn.
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(CyberAngel, TheSearcherAnswersASummonThatWasNotTheLastThingDone) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card spell = board.Place(me, LOCATION_DECK, kRitualSpell);
  Card after = board.Place(me, LOCATION_HAND);
  // The summoning effect goes on to handle another card after the searcher arrives. The optional
  // trigger must not lose its chance through that.
  board.SummonAmidEffect(searcher, after).Trigger(searcher).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(CyberAngel, TheSearcherAnswersAFlipSummonAndMayStayQuiet) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher, {.position = POS_FACEDOWN_DEFENSE});
  Card spell = board.Place(me, LOCATION_DECK, kRitualSpell);
  // Changing the position of a face-down monster here is a Flip Summon. Decline expects the
  // trigger to be offered and then refuses it, so the Spell stays in the Deck.
  board.Reposition(searcher).Decline(searcher).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

// ---- The Trap

TEST(CyberAngel, TheTrapExchangesAnEarthWarriorForALightOne) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // The defaults of Plain already make this an EARTH Warrior, the one monster on the field that
  // can be given up. The Beast beside it has the Attribute but not the Type.
  Card earth = board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH, .race = RACE_BEAST});
  Card light = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_WARRIOR});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR});
  // Warriors in hand during a Main Phase make the Normal Summon possible too, so the exchange has
  // to be picked by its option. A LIGHT Warrior also waits in the hand, which makes the card to
  // summon a choice as well.
  board.Activate(trap).Option(aux::Stringid(kTrap, 2)).Choose({light}).Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(light.IsLocation(LOCATION_MZONE));
}

TEST(CyberAngel, TheTrapNormalSummonsAWarriorOnlyInAMainPhase) {
  for (bool main_phase : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card warrior = board.Place(me, LOCATION_HAND, {});
    board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
    if (!main_phase) {
      board.ToBattlePhase().Resolve();
      EXPECT_FALSE(board.CanActivate(trap));
      continue;
    }
    board.Activate(trap).Resolve();
    EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  }
}

TEST(CyberAngel, TheTrapAndItsGraveyardSearchShareOneCountByName) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card buried = board.Place(me, LOCATION_GRAVE, kTrap);
  board.Place(me, LOCATION_DECK, kSearcher);
  Card searched = board.Place(me, LOCATION_DECK, {.setcodes = {SET_CYBER}});  // a Warrior
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_CYBER}, .race = RACE_DRAGON});
  // A Warrior in hand would let the other copy be activated for its Normal Summon. When it is
  // refused after the Graveyard search, the count shared between the two effects is the reason.
  board.Place(me, LOCATION_HAND, {});
  board.Activate(buried).Choose({searched}).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(trap));
}

// ---- The Fusion Monster

TEST(CyberAngel, TheFusionActsByTheOpponentsMonsterCount) {
  struct Row {
    int monsters;
    bool indestructible;
    int attack;
  };
  // Each bonus belongs to an exact count and not to a minimum. One monster gives protection in
  // battle, two give 1800 * 2 = 3600 attack without that protection, and four give neither. Three
  // is covered by the next test. The monsters are face-down, so hidden ones count too.
  for (Row row : {Row{0, false, 1800}, {1, true, 1800}, {2, false, 3600}, {4, false, 1800}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    for (int i = 0; i < row.monsters; ++i) {
      board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    }
    // IsHasEffect is cast so that it can be compared with the bool in the row.
    EXPECT_EQ(static_cast<bool>(fusion.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE)),
              row.indestructible);
    EXPECT_EQ(fusion.GetAttack(), row.attack);
  }
}

TEST(CyberAngel, TheFusionNegatesTheOpponentsEffectsWhileTheyHaveThree) {
  Board board;
  board.Place(me, LOCATION_MZONE, kFusion);
  board.Fill(opponent, LOCATION_MZONE, 3);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::Recover(500)).Register();
  Card mine = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(mine).Does(action::Recover(500)).Register();
  // The opponent needs the turn to activate a Spell from the hand. The activation itself is
  // allowed, but its effect is negated, so no 500 is gained. Back on my turn the same effect works
  // for me, 8000 + 500, so the negation touches the opponent only.
  board.EndTurn().Resolve();
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.EndTurn().Resolve();
  board.Activate(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(CyberAngel, TheFusionTakesItsTwoNamedMaterials) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(me, LOCATION_HAND, 97023549);
  // Stands in for the second material through its code alone; its Type is changed to Beast and it
  // must still be accepted.
  board.Place(me, LOCATION_HAND, {.code = 11460577, .race = RACE_BEAST});
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Gives a blank Spell a Fusion Summon effect, so the test depends on no particular Fusion card.
  Fusion::RegisterSummonEff(spell);
  board.Activate(spell).ChooseAny(2).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_TRUE(fusion.IsHasEffect(3682106));
  // Its materials are named as materials, not as cards it lists.
  EXPECT_TRUE(fusion.ListsCodeAsMaterial(97023549) && fusion.ListsCodeAsMaterial(11460577));
  EXPECT_FALSE(fusion.ListsCode(97023549) || fusion.ListsCode(11460577));
  EXPECT_TRUE(fusion.ListsArchetypeAsMaterial(SET_CYBER));
}

}  // namespace

// What is chosen at resolution is declared for no player, whoever uses the card: here its user is
// the opponent.
TEST(CyberAngel, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // The opponent uses the card in each block, so a declaration in the user's name would not
    // match PLAYER_0.
    SCOPED_TRACE("the searcher's search");
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_DECK, kRitualSpell);
    board.Summon(searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(1)
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's exchange");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_MZONE, {});
    Card light =
        board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR});
    board.Activate(trap)
        .Option(aux::Stringid(kTrap, 2))
        .Inspect([] {
          // The exchange has two parts and declares both, the Tribute from the field and the
          // summon, which may come from the hand or the Deck.
          ExpectDeclaredFrom(0, CATEGORY_RELEASE, 1, PLAYER_0, LOCATION_MZONE);
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Choose({light})
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's Normal Summon");
    // The turn is mine here, and the Trap still works in my Main Phase. The opponent has no EARTH
    // Warrior to exchange, so no option has to be picked.
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_HAND, {});
    board.Activate(trap)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's search from the Graveyard");
    Board board({.turn_player = opponent});
    Card buried = board.Place(opponent, LOCATION_GRAVE, kTrap);
    board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_CYBER}});
    board.Activate(buried)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(1)
        .Resolve();
  }
}
