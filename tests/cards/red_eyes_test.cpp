/*
 * Tests a family of Red-Eyes cards: Fusion and Synchro monsters, then Gemini, hand, equip and
 * Ritual cards. Fusion Summons run through a generic Spell, so the materials are judged by each
 * Fusion monster's own rules. Many tests let a card move or turn while an effect waits to resolve,
 * which separates effects that hold on to one particular card from those that look at the field
 * again. Others put near misses beside the legal choices, or repeat an activation to prove a
 * limit.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSkullFusion = 11901678, kTimeFusion = 17242022, kGuardian = 17871506,
                   kReviver = 18491580, kRitualSpell = 18803791, kEquipper = 19747827,
                   kWarriorFusion = 21140872, kLeveler = 27657173, kZombieSynchro = 28240337,
                   kBurner = 30079770, kBurnFusion = 30086349, kRitualMonster = 71408082,
                   kLevelerSearch = 6172122;

// Carries the setcode, the Dragon Type and an Effect Monster's type together, for tests that need
// some Red-Eyes monster and not a particular one.
const Plain kRedEyes = {.type = TYPE_EFFECT, .setcodes = {SET_RED_EYES}, .race = RACE_DRAGON};

// A Spell that Fusion Summons any Fusion monster with materials from the hand or field.
Card FusionSpell(Board& board) {
  // Each call puts a new Spell in my hand, so using this helper inside an expectation changes the
  // board as well.
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

// ---- The Fusion and Synchro monsters

TEST(RedEyes, TheSkullFusionListsOnlyTheBlackDragon) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kSkullFusion);
  // Both named monsters serve as materials below, but only one of them counts as listed on the
  // card.
  EXPECT_TRUE(fusion.ListsCode(CARD_REDEYES_B_DRAGON));
  EXPECT_FALSE(fusion.ListsCode(CARD_SUMMONED_SKULL));
  Card spell = FusionSpell(board);
  Card skull = board.Place(me, LOCATION_HAND, CARD_SUMMONED_SKULL);
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  // One material comes from the hand and the other from the field.
  board.Activate(spell).Choose({skull, dragon}).Resolve();
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

// A card of the time wizard's name whose activation destroys a monster.
Card TimeWizard(Board& board, Player player) {
  // The Time Fusion reacts to destruction by a card with this code, so the helper gives the code a
  // working effect. It can destroy a monster on either field, and the player decides whose hand
  // holds it.
  Card wizard = board.Place(player, LOCATION_HAND, CARD_DARK_TIME_WIZARD);
  Activation(wizard).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  return wizard;
}

TEST(RedEyes, TheTimeFusionTributesOnlyInATurnInWhichTheWizardDestroyed) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kTimeFusion);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  // Another card's destruction by effect does not count.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(fusion));
  // The same kind of destruction as above, now caused by the wizard, is what makes the procedure
  // available.
  board.Activate(TimeWizard(board, me)).Choose({victim}).Resolve();
  ASSERT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // A face-down monster must not be offered as the Tribute.
  Card facedown =
      board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  // The Tribute here is the opponent's face-up monster, taken while my own field holds no
  // monsters.
  board.SpecialSummon(fusion).Offering({theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  // The added 1 tells a summon by the card's own procedure from a plain Special Summon and from a
  // Fusion Summon.
  EXPECT_EQ(fusion.GetSummonType(), SUMMON_TYPE_SPECIAL + 1);
  // Once per turn either way: neither the procedure nor a Fusion Summon brings out a second copy.
  Card copy = board.Place(me, LOCATION_EXTRA, kTimeFusion);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  Card spell = FusionSpell(board);
  board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
  board.Place(me, LOCATION_MZONE, {.code = 0});
  EXPECT_FALSE(board.CanActivate(spell));
  // After two turn ends it is my turn again and the limit has been renewed, but the wizard
  // destroyed nothing in this turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(copy));  // the flag is gone with the turn
}

TEST(RedEyes, TheTimeFusionsFusionSummonLocksItsProcedure) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kTimeFusion);
  Card copy = board.Place(me, LOCATION_EXTRA, kTimeFusion);
  Card dragon = board.Place(me, LOCATION_HAND, CARD_REDEYES_B_DRAGON);
  Card lister = board.Place(me, LOCATION_MZONE, kTimeFusion, {.summoned = SUMMON_TYPE_FUSION});
  board.Activate(TimeWizard(board, me)).Choose({board.Place(opponent, LOCATION_MZONE)}).Resolve();
  board.Place(me, LOCATION_MZONE);
  // Proves that the procedure is open to the copy just before the Fusion Summon, so that the
  // refusal at the end can only come from that summon.
  ASSERT_TRUE(board.CanSpecialSummon(copy));
  // Two identical Fusion monsters are in the Extra Deck, so the play names the one to summon
  // before its materials. Decline turns down the trigger that the summoned Fusion offers.
  board.Activate(FusionSpell(board))
      .Choose({fusion})
      .Choose({dragon, lister})
      .Decline(fusion)
      .Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

TEST(RedEyes, TheTimeFusionSummonsALevel8OrLowerOnAnySpecialSummon) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kTimeFusion, {.summoned = SUMMON_TYPE_FUSION});
  // Level 8 is the highest level allowed. The Level 9 monster in the hand is too high, and the
  // Level 4 monster is in the Deck, from which nothing may be summoned.
  Card eight = board.Place(me, LOCATION_GRAVE, {.level = 8});
  Card in_hand = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Place(me, LOCATION_HAND, {.level = 9});
  board.Place(me, LOCATION_DECK, {.level = 4});
  // The card handed to SummonAmidEffect is a Spell, so it cannot join the candidates in the hand.
  // The trigger must still be offered although the effect does more after the summon.
  board  // amid an effect that goes on
      .SummonAmidEffect(fusion, board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL}),
                        {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(fusion)
      .Offering({eight, in_hand})
      .Choose({eight})
      .Resolve();
  EXPECT_TRUE(eight.IsLocation(LOCATION_MZONE));
}

TEST(RedEyes, TheTimeFusionIgnoresOnlyTheOpponentsActivatedMonsterAndSpellEffects) {
  // Who activates the effect, which type of card it is, and whether it manages to destroy the
  // Fusion.
  struct Case {
    Player by;
    CardType type;
    bool destroyed;
  };
  // The first two rows are ignored. The third fails on the card type and the fourth on the player,
  // so both of those destroy it.
  for (auto [by, type, destroyed] : {Case{opponent, TYPE_SPELL, false},
                                     {opponent, TYPE_MONSTER, false},
                                     {opponent, TYPE_TRAP, true},
                                     {me, TYPE_SPELL, true}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kTimeFusion);
    board
        .Do(
            by, [&](const Call&) { Duel::Destroy(fusion, REASON_EFFECT); }, type)
        .Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_GRAVE), destroyed) << type;
  }
  // A lasting effect that was not activated still applies.
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kTimeFusion);
  Card field = board.Place(opponent, LOCATION_MZONE);
  // The range covers no zone on the effect owner's side and the Monster Zones on the other side,
  // which is where the Fusion stands.
  FieldEffect(field, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(-100)
      .Register();
  // 2900 is 3000 less the 100, so the lasting effect got through.
  EXPECT_EQ(fusion.GetAttack(), 2900);
}

TEST(RedEyes, TheWarriorFusionNeedsTheBlackDragonAndAWarrior) {
  // The Black Dragon is present in both rows; only the Type of the second material changes.
  for (auto [race, possible] : {std::pair(RACE_WARRIOR, true), {RACE_DRAGON, false}}) {
    Board board;
    board.Place(me, LOCATION_EXTRA, kWarriorFusion);
    board.Place(me, LOCATION_MZONE, CARD_REDEYES_B_DRAGON);
    board.Place(me, LOCATION_HAND, {.race = race});
    EXPECT_EQ(board.CanActivate(FusionSpell(board)), possible) << race;
  }
}

TEST(RedEyes, TheWarriorFusionEquipsAWarriorWhenARedEyesAttacks) {
  for (Player attacker : {me, opponent}) {
    Board board({.turn_player = attacker});
    Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
    Card warrior = board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
    Card red_eyes = board.Place(attacker, LOCATION_MZONE, kRedEyes);
    Card target = attacker == me ? Card() : fusion;
    // By(me) hands the following answers to me, which matters in the pass where the opponent
    // attacks. The Dragon in the Graveyard must not be offered.
    board.Attack(red_eyes, target)
        .By(me)
        .Trigger(fusion)
        .Offering({warrior})
        .Choose({warrior})
        .Resolve();
    EXPECT_EQ(warrior.GetEquipTarget(), fusion) << (attacker == me);
    EXPECT_TRUE(warrior.IsControler(me));
    EXPECT_EQ(fusion.GetAttack(), 3000);
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  // The Dragon Type without the Red-Eyes setcode does not set off the trigger, although a Warrior
  // is ready in the Graveyard.
  Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Attack(other).NeverOffering(fusion).Resolve();
}

// The equip holds its target: a Warrior banished and sent back while the link waits is a new card
// and stays in the Graveyard. The Fusion is not tested again, and the equip goes to it as it now
// stands, turned face-down and up or banished and returned alike.
TEST(RedEyes, TheWarriorFusionEquipsOnlyTheWarriorItTargeted) {
  // One event that strikes while the equip effect waits. The flag picks whether the Warrior or the
  // Fusion suffers it, and the last field says whether the equip still happens.
  struct Case {
    const char* what;
    bool warrior_moves;
    void (*befalls)(Card);
    bool equipped;
  };
  for (auto [what, warrior_moves, befalls, equipped] :
       {Case{"the Warrior banished and sent back", true,
             [](Card w) {
               Duel::Remove(w, POS_FACEUP, REASON_EFFECT);
               Duel::SendtoGrave(w, REASON_EFFECT | REASON_RETURN);
             },
             false},
        {"the Fusion turned face-down and up", false, TurnFaceDownAndUp, true},
        {"the Fusion banished and returned", false, BanishAndReturn, true}}) {
    SCOPED_TRACE(what);
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
    Card warrior = board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
    Card red_eyes = board.Place(me, LOCATION_MZONE, kRedEyes);
    board.Attack(red_eyes)
        .Trigger(fusion)
        .Choose({warrior})
        .Meanwhile([&] { befalls(warrior_moves ? warrior : fusion); })
        .Resolve();
    EXPECT_EQ(warrior.GetEquipTarget() == fusion, equipped);
    // When the equip fails, the Warrior must still be in the Graveyard and not have moved anywhere
    // else.
    EXPECT_EQ(warrior.IsLocation(LOCATION_GRAVE), !equipped);
  }
}

TEST(RedEyes, TheWarriorFusionNegatesATargetingActivationForAnEquipCard) {
  for (Player activator : {opponent, me}) {
    Board board({.turn_player = activator});
    Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card equip = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
    // The Equip Card is attached to another monster of mine, so the Fusion can spend one that it
    // does not bear itself.
    board.Equip(equip, mine);
    Card removal = board.Place(activator, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(removal).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
    board.Activate(removal).Choose({mine}).By(me).Respond(fusion).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE)) << (activator == me);
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(removal.IsLocation(LOCATION_GRAVE));
  }
  // An activation that targets only the opponent's cards is not answered.
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
  Card equip = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  // The Fusion bears an Equip Card it could spend, so it is the choice of target that leaves the
  // activation unanswered.
  board.Equip(equip, fusion);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card removal = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(removal).Does(action::DestroyTarget(Anyones(LOCATION_MZONE))).Register();
  board.Activate(removal).Choose({theirs}).NeverOffering(fusion).Resolve();
}

// The monster whose targeting effect the Fusion negates is destroyed only while it is still where
// it activated: sent to the hand, or banished and returned a new card, while the negation waits,
// it is spared, though its activation is negated all the same; turned face-down and up, it is
// still that card, and is destroyed.
TEST(RedEyes, TheWarriorFusionDestroysOnlyTheNegatedMonsterThatStayed) {
  // What happens to the activating monster while the negation waits, paired with the place where
  // that monster must end up.
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
  };
  for (Case row :
       {Case{{"left alone", [](Card) {}}, LOCATION_GRAVE},
        {{"sent to the hand", [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }}, LOCATION_HAND},
        {kBanishedAndReturned, LOCATION_MZONE},
        {kTurnedFaceDownAndUp, LOCATION_GRAVE}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card equip = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
    board.Equip(equip, mine);
    Card remover = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // The opponent owns this effect, so Theirs points at my Monster Zones.
    Quick(remover, LOCATION_MZONE).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
    // The callback acts on the monster whose effect is being negated, not on the Fusion or on the
    // targeted monster. The target must survive in each row.
    board.Activate(remover)
        .Choose({mine})
        .By(me)
        .Respond(fusion)
        .Meanwhile([&] { row.meanwhile.befalls(remover); })
        .Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(remover.IsLocation(row.ends_in));
  }
}

// The Warrior Fusion with three Warriors equipped to it.
struct Equipped {
  // Must be declared before the other members, because members are initialized in declaration
  // order and both initializers below place their cards on this board.
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kWarriorFusion);
  Group warriors = board.Fill(me, LOCATION_SZONE, 3, {.race = RACE_WARRIOR});

  Equipped() {
    // Runs in the constructor body, once the Fusion and all three Warriors are in place.
    for (Card warrior : warriors) board.Equip(warrior, fusion);
  }
};

TEST(RedEyes, TheWarriorFusionRevivesWhatWasEquippedToIt) {
  {
    Equipped e;
    // Together with the Fusion these fill all five Main Monster Zones. Its destruction frees one,
    // so only one of the three Warriors can be chosen.
    e.board.Fill(me, LOCATION_MZONE, 4);
    e.board.Destroy(opponent, e.fusion).Trigger(e.fusion).Choose({e.warriors[1]}).Resolve();
    EXPECT_TRUE(e.warriors[1].IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(e.warriors[0].IsLocation(LOCATION_GRAVE));
  }
  {
    Equipped e;
    // Allows me one monster per Special Summon, so one Warrior comes back although all the zones
    // are free.
    e.board.Affect(me, CARD_BLUEEYES_SPIRIT);
    e.board.Destroy(opponent, e.fusion).Trigger(e.fusion).Choose({e.warriors[2]}).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  }
  {
    Equipped e;
    // With neither a limit nor a lack of zones, all three Warriors return and no choice is
    // scripted.
    e.board.Destroy(opponent, e.fusion).Trigger(e.fusion).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  }
  {
    // From the Extra Monster Zone, with the Main Monster Zones full: no room, no revival.
    Board board;
    Card fusion = board.Place(me, LOCATION_EMZONE, kWarriorFusion);
    board.Fill(me, LOCATION_MZONE, 5);
    Card warrior = board.Place(me, LOCATION_SZONE, {.race = RACE_WARRIOR});
    board.Equip(warrior, fusion);
    board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
  }
  {
    Equipped e;
    // Necrovalley stops the revival from the Graveyard, so the trigger must not even be offered.
    e.board.Place(opponent, LOCATION_FZONE, CARD_NECROVALLEY);
    e.board.Destroy(opponent, e.fusion).NeverOffering(e.fusion).Resolve();
  }
  {
    // A Warrior that went on to the hand and was discarded before the trigger is another card.
    Equipped e;
    // The Fusion is destroyed first, which sends the equipped Warriors to the Graveyard. One then
    // passes through the hand, all within a single effect, so the trigger finds only two of the
    // three.
    e.board
        .Do(opponent,
            [&](const Call&) {
              Duel::Destroy(e.fusion, REASON_EFFECT);
              Duel::SendtoHand(e.warriors[0], REASON_EFFECT);
              Duel::SendtoGrave(e.warriors[0], REASON_EFFECT | REASON_DISCARD);
            })
        .Trigger(e.fusion)
        .Resolve();
    EXPECT_TRUE(e.warriors[0].IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  }
  {
    // A recorded Warrior banished and sent back while the revival waits is a new card and stays.
    Equipped e;
    // Here the Warrior moves after the trigger is activated, not before it, and the other two are
    // still revived.
    e.board.Destroy(opponent, e.fusion)
        .Trigger(e.fusion)
        .Meanwhile([&] {
          Duel::Remove(e.warriors[0], POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(e.warriors[0], REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(e.warriors[0].IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(e.warriors[1].IsLocation(LOCATION_MZONE) &&
                e.warriors[2].IsLocation(LOCATION_MZONE));
  }
  {
    // The Warriors are equipped as before, so being sent without destruction is what withholds the
    // trigger.
    Equipped e;  // sent to the Graveyard without being destroyed
    e.board.Do(opponent, [&](const Call&) { Duel::SendtoGrave(e.fusion, REASON_EFFECT); })
        .NeverOffering(e.fusion)
        .Resolve();
  }
}

TEST(RedEyes, TheZombieSynchroCountsZombiesEverywhereAndRevivesFromEitherGraveyard) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kZombieSynchro);
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_ZOMBIE});
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_ZOMBIE}, {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  // Itself, the face-up one and one in each Graveyard; not the face-down one.
  EXPECT_EQ(synchro.GetAttack(), 2400 + 400);
  EXPECT_EQ(synchro.GetDefense(), 2000 + 400);
  Card zombie = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .attack = 0});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  // A banished Zombie must not be among the choices.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_ZOMBIE});
  // The Zombie just destroyed is itself a candidate, beside one from each Graveyard. The
  // opponent's monster is revived to my side of the field.
  board.Attack(attacker, zombie)
      .Trigger(synchro)
      .Offering({mine, zombie, theirs})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsControler(me));
  // The revived monster is a Zombie too, so its destruction by battle would set off the effect
  // again if the limit allowed.
  board.Attack(second, theirs).NeverOffering(synchro).Resolve();  // once per turn

  Board plain({.turn_player = opponent});  // a monster of another Type destroyed by battle
  Card lord = plain.Place(me, LOCATION_MZONE, kZombieSynchro);
  Card warrior = plain.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 0});
  // A Zombie waits in the Graveyard, so the missing offer comes from the Type of the monster
  // destroyed and not from a lack of targets.
  plain.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  Card striker = plain.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  plain.Attack(striker, warrior).NeverOffering(lord).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

TEST(RedEyes, TheBurnFusionSendsARedEyesForHalfItsOriginalAttack) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kBurnFusion);
  Card seven = board.Place(me, LOCATION_HAND, {.setcodes = {SET_RED_EYES}, .level = 7});
  Card six = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 6});
  // Half of 0 would be no damage, so this card must not be offered for sending.
  Card zero = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RED_EYES}, .attack = 0});
  Card one = board.Place(me, LOCATION_DECK, {.setcodes = {SET_RED_EYES}, .attack = 1});
  board.Activate(FusionSpell(board))
      .Choose({seven, six})
      .Trigger(fusion)
      .Offering({one})
      .Choose({one})
      .Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(zero.IsLocation(LOCATION_DECK));
  // Half of 1 is rounded up to 1, which takes the opponent from 8000 to 7999. Rounding down would
  // leave 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 7999);
}

TEST(RedEyes, TheBurnFusionNeedsALevel7RedEyesAndALevel6Dragon) {
  struct Case {
    int red_eyes_level, dragon_level;
    bool possible;
  };
  // Only the exact levels work: a Red-Eyes one level too high fails, and so does a Dragon one
  // level too low.
  for (auto [seven, six, possible] : {Case{7, 6, true}, {8, 6, false}, {7, 5, false}}) {
    Board board;
    board.Place(me, LOCATION_EXTRA, kBurnFusion);
    board.Place(me, LOCATION_HAND, {.setcodes = {SET_RED_EYES}, .level = seven});
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = six});
    EXPECT_EQ(board.CanActivate(FusionSpell(board)), possible) << seven << " " << six;
  }
}

TEST(RedEyes, TheBurnFusionRevivesANormalMonsterHoweverItLeftTheMonsterZone) {
  // The values stand for destruction, Tribute and a plain send to the Graveyard, all three by an
  // effect.
  for (int way : {0, 1, 2}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kBurnFusion);
    Card normal = board.Place(me, LOCATION_GRAVE, {});
    // An Effect Monster in the same Graveyard, where the revival takes only a Normal Monster.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    auto away = [&](const Call& call) {
      if (way == 0) {  // in the middle of an effect that goes on
        // The draw after BreakEffect means the Fusion's departure is not the last thing to happen.
        // The trigger must still be offered.
        Duel::Destroy(fusion, REASON_EFFECT);
        Duel::BreakEffect();
        Duel::Draw(call.tp, 1, REASON_EFFECT);
      }
      if (way == 1) Duel::Release(fusion, REASON_EFFECT);
      if (way == 2) Duel::SendtoGrave(fusion, REASON_EFFECT);
    };
    board.Do(opponent, away).By(me).Trigger(fusion).Choose({normal}).Resolve();
    EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE)) << way;
  }
  Board board;
  // Sent from the hand, it never left the Monster Zone, so nothing is offered although a Normal
  // Monster is waiting.
  Card fusion = board.Place(me, LOCATION_HAND, kBurnFusion);
  board.Place(me, LOCATION_GRAVE, {});
  board.SendToGrave(me, fusion).NeverOffering(fusion).Resolve();
}

// ---- The Gemini, hand and equip monsters and the Ritual Spell

TEST(RedEyes, TheGuardianProtectsYourOtherRedEyesInGeminiStatusOnly) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE, kRedEyes);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kRedEyes);
  Card other = board.Place(me, LOCATION_MZONE, {});
  board.Destroy(opponent, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));  // not yet in Gemini status
  mine = board.Place(me, LOCATION_MZONE, kRedEyes);
  guardian.EnableGeminiStatus();
  // One effect tries to destroy three monsters at once. Only my Red-Eyes is protected; the
  // opponent's Red-Eyes and my monster without the setcode fall.
  board.Destroy(opponent, Group(mine) + theirs + other).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  // The protection covers other monsters, so the guardian itself can still be destroyed.
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
  // By battle too.
  board.Place(me, LOCATION_MZONE, kGuardian).EnableGeminiStatus();
  // A Red-Eyes with 0 ATK is attacked by a monster with 3000 on the opponent's turn and survives
  // only through the new guardian's protection.
  Card weak = board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_RED_EYES}, .attack = 0});
  board.EndTurn().Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), weak).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
}

TEST(RedEyes, TheReviverTributesARedEyesFromHandOrFieldOncePerTurn) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card copy = board.Place(me, LOCATION_HAND, kReviver);
  Card in_hand = board.Place(me, LOCATION_HAND, kRedEyes);
  board.Place(opponent, LOCATION_MZONE, kRedEyes);
  board.Place(me, LOCATION_MZONE, {});
  // A second copy in the hand also counts as a Red-Eyes Tribute. The card being summoned, the
  // opponent's Red-Eyes and my monster without the setcode are left out.
  board.SpecialSummon(reviver).Offering({in_hand, copy}).Choose({in_hand}).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The Red-Eyes from the hand is gone by now, but the first copy on the field can serve as the
  // Tribute.
  EXPECT_TRUE(board.CanSpecialSummon(copy));
}

TEST(RedEyes, TheReviverRevivesOnBattleOrTheOpponentsDestruction) {
  struct Case {
    Player by;
    bool offered;
  };
  // Only destruction by the opponent's effect is answered. When my own effect destroys it, the
  // same Graveyard offers nothing.
  for (auto [by, offered] : {Case{opponent, true}, {me, false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    Card dragon = board.Place(me, LOCATION_GRAVE, CARD_REDEYES_B_DRAGON);
    // Neither another copy of the reviver nor a Level 8 Red-Eyes may be offered.
    board.Place(me, LOCATION_GRAVE, kReviver);
    board.Place(me, LOCATION_GRAVE, Plain{.setcodes = {SET_RED_EYES}, .level = 8});
    // The play is kept in a variable so that the two branches can continue and resolve it
    // differently.
    Play play = board.Destroy(by, reviver);
    if (offered) {
      play.By(me).Trigger(reviver).Offering({dragon}).Choose({dragon}).Resolve();
      EXPECT_EQ(dragon.GetBaseAttack(), 4400);
      EXPECT_TRUE(dragon.IsControler(me));
    } else {
      play.NeverOffering(reviver).Resolve();
    }
  }
  {
    // Destroyed amid an effect that goes on, it still revives once that effect is over.
    Board board;
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    Card dragon = board.Place(me, LOCATION_GRAVE, CARD_REDEYES_B_DRAGON);
    board.DestroyAmidEffect(opponent, reviver, board.Place(me, LOCATION_HAND))
        .By(me)
        .Trigger(reviver)
        .Choose({dragon})
        .Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  }
  Board board({.turn_player = opponent});
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver, {.position = POS_FACEUP_DEFENSE});
  Card other = board.Place(me, LOCATION_GRAVE, Plain{.setcodes = {SET_RED_EYES}, .level = 7});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), reviver)
      .By(me)
      .Trigger(reviver)
      .Choose({other})
      .Resolve();
  // The Level 7 monster keeps Plain's default ATK of 1000.
  EXPECT_EQ(other.GetBaseAttack(), 1000);
}

TEST(RedEyes, TheRitualSpellSummonsItsMonsterAndSearchesFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitualMonster);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 4});
  // The Ritual Monster is chosen first, then the monster Tributed for it.
  board.Activate(spell).Choose({ritual}).Choose({tribute}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
  // Not in the turn it was sent to the Graveyard.
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell));
  Card second = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_RED_EYES}});
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RED_EYES}});
  // A Red-Eyes monster in the Deck and a Red-Eyes Spell in the Graveyard are near misses, because
  // the search takes Spells and Traps from the Deck.
  board.Place(me, LOCATION_DECK, kRedEyes);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_RED_EYES}});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Two turn ends have passed, so the Spell may now be used from the Graveyard. It banishes itself
  // for the search.
  board.Activate(spell).Offering({trap, other}).Choose({trap}).Resolve();
  board.Activate(second).Choose({other}).Resolve();  // no count limit
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(RedEyes, TheEquipperEquipsItselfToAnyFaceUpMonster) {
  Board board;
  Card equipper = board.Place(me, LOCATION_GRAVE, kEquipper);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  // The card may not be Special Summoned in ordinary ways, so the test has to ignore both its
  // conditions and the revive limit. Forced expects a trigger that cannot be declined.
  board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Forced(equipper)
      .Offering({theirs})
      .Choose({theirs})
      .Resolve();
  EXPECT_EQ(equipper.GetEquipTarget(), theirs);
  EXPECT_TRUE(equipper.IsControler(me));
  // The equip gives 1000 ATK plus 500 for each Dragon: 1000 + 1000 + 3 × 500 = 3500. DEF gains
  // only the part for the Dragons, so it becomes 2500. The Warrior is not counted.
  EXPECT_EQ(theirs.GetAttack(),
            1000 + 1000 + 1500);  // three Dragons: it, and one in each Graveyard
  EXPECT_EQ(theirs.GetDefense(), 1000 + 1500);
}

TEST(RedEyes, TheEquipperStaysWithoutATargetAndGoesWithoutAZone) {
  {
    Board board;
    Card equipper = board.Place(me, LOCATION_GRAVE, kEquipper);
    board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
        .Resolve();
    EXPECT_TRUE(equipper.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card equipper = board.Place(me, LOCATION_GRAVE, kEquipper);
  Card monster = board.Place(me, LOCATION_MZONE);
  // With all five Spell and Trap Zones taken there is nowhere to equip it, so it goes to the
  // Graveyard and does not stay on the field.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL});
  board.SummonByEffect(equipper, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Choose({monster})
      .Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_GRAVE));
  // Nothing else may Special Summon it.
  board.SummonByEffect(equipper, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_GRAVE));
}

TEST(RedEyes, TheLevelerPaysWithANormalMonsterFromTheDeckAndGainsALevel) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  Card copy = board.Place(me, LOCATION_HAND, kLeveler);
  // Level 5 is the lowest that pays. The Level 4 monster fails on its level, and the Level 7 one
  // because it is an Effect Monster.
  Card normal = board.Place(me, LOCATION_DECK, {.level = 5});
  board.Place(me, LOCATION_DECK, {.level = 4});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 7});
  board.Activate(leveler, 0).Offering({normal}).Choose({normal}).Resolve();
  EXPECT_TRUE(leveler.IsLocation(LOCATION_MZONE) && leveler.IsControler(me));
  EXPECT_EQ(leveler.GetLevel(), 2);
  // A new Normal Monster of sufficient level is in the Deck, so the second copy is refused by the
  // limit and not for lack of a payment.
  board.Place(me, LOCATION_DECK, {.level = 6});
  EXPECT_FALSE(board.CanActivate(copy, 0));

  // Gone from the hand before it resolves, it is not summoned.
  Board gone;
  Card other = gone.Place(me, LOCATION_HAND, kLeveler);
  gone.Place(me, LOCATION_DECK, {.level = 5});
  // The cost is already paid when the leveler leaves the hand, and the summon must not fetch it
  // from the Graveyard.
  gone.Activate(other, 0).Meanwhile([&] { Duel::SendtoGrave(other, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(RedEyes, TheLevelerSearchesItsCardFromTheGraveyardInALaterTurn) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  Card searched = board.Place(me, LOCATION_GRAVE, kLevelerSearch);
  board.Destroy(opponent, leveler).Resolve();
  // The searched card is already available, so the only obstacle is that the leveler reached the
  // Graveyard this turn.
  EXPECT_FALSE(board.CanActivate(leveler, 1));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The search also reaches the Graveyard, where its card lies, and the leveler banishes itself
  // for it.
  board.Activate(leveler, 1).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(leveler.IsLocation(LOCATION_REMOVED));
  // Its own count: a second copy in the Graveyard waits, while the hand effect stays free.
  Card second = board.Place(me, LOCATION_GRAVE, kLeveler, {.owner = me});
  // Gives the second copy a card to find, so that its refusal cannot come from an empty search.
  board.Place(me, LOCATION_DECK, kLevelerSearch);
  EXPECT_FALSE(board.CanActivate(second, 1));
  Card in_hand = board.Place(me, LOCATION_HAND, kLeveler);
  // A Level 5 Normal Monster in the hand serves as the payment for the hand effect.
  board.Place(me, LOCATION_HAND, {.level = 5});
  EXPECT_TRUE(board.CanActivate(in_hand, 0));
}

TEST(RedEyes, TheBurnerBurnsForItsOriginalAttackAfterItBattled) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  burner.EnableGeminiStatus();
  // Raises the current ATK above the original, so damage based on the wrong value would be 500 too
  // high.
  SingleEffect(burner, EFFECT_UPDATE_ATTACK).SetValue(500).Register();
  // With 3000 DEF the wall outlasts the attack, and the attack costs the opponent no Life Points.
  // The loss measured below is the effect's alone.
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(burner, wall).Resolve();
  board.ToMainPhase2().Trigger(burner).NoLongerOffering(burner).Resolve();  // once per turn
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2400);
}

// The count is its name's: of two that battled, only one burns.
TEST(RedEyes, TheBurnersOfOneNameBurnOnceATurnBetweenThem) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBurner);
  Card second = board.Place(me, LOCATION_MZONE, kBurner);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  for (Card burner : {first, second}) {
    burner.EnableGeminiStatus();
    // Both copies battle the same wall and so both qualify, which leaves the shared limit as the
    // reason that the second stays silent.
    board.Attack(burner, wall).Resolve();
  }
  board.ToMainPhase2().Trigger(first).NoLongerOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2400);
}

TEST(RedEyes, TheBurnerDealsNothingOnceFaceDown) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  burner.EnableGeminiStatus();
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(burner, wall).Resolve();
  // The burner is turned face-down after its trigger is activated, so the effect has to look at it
  // again on resolution and deal no damage.
  board.ToMainPhase2()
      .Trigger(burner)
      .Meanwhile([&] { Duel::ChangePosition(burner, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(RedEyes, TheBurnerNeedsGeminiStatusAndABattle) {
  for (bool gemini : {false, true}) {
    Board board;
    Card burner = board.Place(me, LOCATION_MZONE, kBurner);
    if (gemini) burner.EnableGeminiStatus();
    // The Battle Phase is entered but no attack is made, so Gemini status alone must not bring up
    // the trigger.
    board.ToBattlePhase().Resolve();
    board.ToMainPhase2().NeverOffering(burner).Resolve();
  }
  Board board;  // a direct attack is no battle with a monster
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  burner.EnableGeminiStatus();
  board.Attack(burner).Resolve();
  board.ToMainPhase2().NeverOffering(burner).Resolve();
}

}  // namespace
