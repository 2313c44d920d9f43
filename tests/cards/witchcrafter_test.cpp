#include "board.h"

namespace {

constexpr Passcode kAttackSpell = 10805153, kContinuous = 19673561, kBooster = 21522601,
                   kCaller = 21744288, kRegulusFriend = 22623509,
                   kRegulus = CARD_REGULUS_THE_PRINCE_OF_ENDYMION, kNamedSpell = 28553439;

const Plain kWitchcrafter = {.setcodes = {SET_WITCHCRAFTER}, .race = RACE_SPELLCASTER};
const Plain kSpell = {.type = TYPE_SPELL};

// Its target attacks twice, and each attack declaration bars the opponent's Spells and Traps until
// the end of that Damage Step.
TEST(Witchcrafter, TheAttackSpellGrantsASecondAttackUnderALock) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAttackSpell);
  Card monster = board.Place(me, LOCATION_MZONE, kWitchcrafter);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(spell).Choose({monster}).Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
  board.ToBattlePhase().Resolve();
  board.Attack(monster).NeverOffering(trap).Resolve();
  board.Attack(monster).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_FALSE(board.CanAttack(monster));
  EXPECT_TRUE(board.CanActivate(trap));
  // Activated this turn, it does not come back at its end.
  board.EndTurn().NeverOffering(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

// A target turned face-down before the Spell resolves gets no second attack once flipped.
TEST(Witchcrafter, TheAttackSpellGivesNothingToAFacedownTarget) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kAttackSpell);
  Card monster = board.Place(me, LOCATION_MZONE, kWitchcrafter);
  board.Activate(spell)
      .Choose({monster})
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_EXTRA_ATTACK));
}

TEST(Witchcrafter, TheAttackSpellNeedsABattlePhaseAhead) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kAttackSpell);
  board.Place(me, LOCATION_MZONE, kWitchcrafter);
  board.ToBattlePhase().Resolve();
  EXPECT_TRUE(board.CanActivate(spell));
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
}

// In the End Phase of my turn, beside a Witchcrafter monster, each Spell comes back: one to the
// hand, the other face-up to the zone; the return to the hand declares the Spell. Not in the
// opponent's turn.
TEST(Witchcrafter, TheSpellsComeBackInYourEndPhase) {
  Board board;
  Card attack = board.Place(me, LOCATION_GRAVE, kAttackSpell);
  Card continuous = board.Place(me, LOCATION_GRAVE, kContinuous);
  board.Place(me, LOCATION_MZONE, kWitchcrafter);
  board.EndTurn()
      .Trigger(attack)
      .Inspect([=] { ExpectDeclared(0, CATEGORY_TOHAND, attack, PLAYER_0); })
      .Trigger(continuous)
      .Resolve();
  EXPECT_TRUE(attack.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(continuous.IsLocation(LOCATION_SZONE) && continuous.IsFaceup());

  Board theirs({.turn_player = opponent});
  Card other = theirs.Place(me, LOCATION_GRAVE, kAttackSpell);
  theirs.Place(me, LOCATION_MZONE, kWitchcrafter);
  theirs.EndTurn().NeverOffering(other).Resolve();

  Board alone;
  Card lone = alone.Place(me, LOCATION_GRAVE, kAttackSpell);
  alone.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  alone.EndTurn().NeverOffering(lone).Resolve();
}

// A Spellcaster of mine that destroys an opponent's monster by battle draws once per turn.
TEST(Witchcrafter, TheContinuousSpellDrawsForASpellcastersVictory) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 2000});
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 500, .defense = 500},
                            {.position = POS_FACEUP_DEFENSE});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(warrior, theirs[0]).NeverOffering(spell).Resolve();
  board.Attack(caster, theirs[1]).Trigger(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  Card another = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 500},
                             {.position = POS_FACEUP_DEFENSE});
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 2000});
  board.Attack(second, another).NeverOffering(spell).Resolve();

  // Destroyed in the same battle, a Spellcaster still counts by its Type on the field; a Warrior
  // does not.
  for (Race race : {RACE_SPELLCASTER, RACE_WARRIOR}) {
    Board both;
    Card continuous = both.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
    Card mine = both.Place(me, LOCATION_MZONE, {.race = race, .attack = 1000});
    Card rival = both.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    int before = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (race == RACE_SPELLCASTER) {
      both.Attack(mine, rival).Trigger(continuous).Resolve();
    } else {
      both.Attack(mine, rival).NeverOffering(continuous).Resolve();
    }
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && rival.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), before + (race == RACE_SPELLCASTER));
  }
}

// Face-up, it goes to the Graveyard in place of the Spell that a Witchcrafter monster would
// discard; that use bars its return in the same turn.
TEST(Witchcrafter, TheContinuousSpellPaysTheDiscard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card called = board.Place(me, LOCATION_DECK, kWitchcrafter);
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.EndTurn().NeverOffering(spell).Resolve();

  Board plain;
  plain.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  Card user = plain.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Ignition(user, LOCATION_MZONE).SetCost(Witchcrafter::DiscardCost).Register();
  EXPECT_FALSE(plain.CanActivate(user));
}

// Of three hidden Spells, two sharing a name, at most two can be shown: +2000 for the Spellcaster
// that battles, which need not be this card.
TEST(Witchcrafter, TheBoosterRaisesTheBattlingSpellcasterBySpellsShown) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1000});
  Card first = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, {.code = first.GetCode(), .type = TYPE_SPELL});
  Card other = board.Place(me, LOCATION_HAND, kSpell);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(caster, defender).Respond(booster, 0).Choose({first, other}).Resolve();
  EXPECT_TRUE(board.WasShown(first, opponent) && board.WasShown(other, opponent));
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(caster.GetAttack(), 3000);
  EXPECT_EQ(caster.GetDefense(), 3000);
  board.EndTurn().Resolve();
  EXPECT_EQ(caster.GetAttack(), 1000);
}

// While the boost waits, a battling Spellcaster turned face-down, taken by the opponent, or
// banished and returned as a new card gains nothing and no Spell is shown; one under attack gains.
TEST(Witchcrafter, TheBoosterGivesOnlyToItsPlayersMonsterStillInTheBattle) {
  struct Case {
    const char* name;
    bool defending;
    std::function<void(Card)> befalls;
    bool gains;
  };
  const Case cases[] = {
      {"under attack", true, [](Card) {}, true},
      {"turned face-down", false, [](Card m) { Duel::ChangePosition(m, POS_FACEDOWN_DEFENSE); },
       false},
      {"taken", false, [](Card m) { Duel::GetControl(m, opponent); }, false},
      {"banished and returned", false,
       [](Card m) {
         Duel::Remove(m, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         Duel::ReturnToField(m);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board({.turn_player = c.defending ? opponent : me});
    Card booster = board.Place(me, LOCATION_MZONE, kBooster);
    Card caster = board.Place(me, LOCATION_MZONE,
                              {.race = RACE_SPELLCASTER, .attack = 1000, .defense = 1000});
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 500});
    Play play = c.defending ? board.Attack(theirs, caster) : board.Attack(caster, theirs);
    Play& answered = play.By(me).Respond(booster, 0).Meanwhile([&] { c.befalls(caster); });
    if (c.gains) (void)answered.Choose({spell});
    answered.Resolve();
    EXPECT_EQ(board.WasShown(spell, opponent), c.gains);
    if (caster.IsFaceup()) {
      EXPECT_EQ(caster.GetAttack(), c.gains ? 2000 : 1000);
      EXPECT_EQ(caster.GetDefense(), c.gains ? 2000 : 1000);
    }
  }
}

// A hand of twenty hidden Spells, up to three copies of each of seven names: one of each name is
// shown, for 7000.
TEST(Witchcrafter, TheBoosterShowsOneSpellOfEachNameFromAFullHand) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Group spells;
  for (int i = 0; i < 20; ++i) {
    spells.AddCard(
        board.Place(me, LOCATION_HAND, {.code = Passcode(5560011 + i % 7), .type = TYPE_SPELL}));
  }
  Group shown =
      spells[7] + spells[1] + spells[16] + spells[3] + spells[11] + spells[19] + spells[6];
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(booster, defender).Respond(booster, 0).Choose(shown).Resolve();
  for (Card spell : spells) EXPECT_EQ(board.WasShown(spell, opponent), shown.IsContains(spell));
  EXPECT_EQ(booster.GetAttack(), 2800 + 7000);
  EXPECT_EQ(booster.GetDefense(), 2800 + 7000);
}

// Its negation reaches every monster the opponent controls when it resolves.
TEST(Witchcrafter, TheBoosterNegatesTheOpponentsMonstersForASpell) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card discarded = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Card present = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card later = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Activate(booster, 1).Meanwhile([&] { Duel::SpecialSummon(later, opponent); }).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(present.IsDisabled() && later.IsDisabled());
  EXPECT_FALSE(board.CanActivate(booster, 1));
}

// It Tributes itself and discards a Spell for another Witchcrafter from the Deck; from the
// Graveyard it sends one of another name.
TEST(Witchcrafter, TheCallerSummonsAndSendsOtherNames) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card discarded = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_DECK, kCaller);
  Card called = board.Place(me, LOCATION_DECK, kWitchcrafter);
  board.Activate(caller).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_DECK, kWitchcrafter);
  EXPECT_FALSE(board.CanActivate(again));

  Board grave;
  Card banished = grave.Place(me, LOCATION_GRAVE, kCaller);
  grave.Place(me, LOCATION_DECK, kCaller);
  Card sent = grave.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_WITCHCRAFTER}});
  grave.Activate(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  Card second = grave.Place(me, LOCATION_GRAVE, kCaller);
  grave.Place(me, LOCATION_DECK, kWitchcrafter);
  EXPECT_FALSE(grave.CanActivate(second));
}

// It comes from the hand once a Spell effect has been activated this turn, by either player, once
// per turn, and then searches.
TEST(Witchcrafter, TheRegulusFriendFollowsASpellAndSearches) {
  Board board;
  Card friend_ = board.Place(me, LOCATION_HAND, kRegulusFriend);
  Card named =
      board.Place(me, LOCATION_DECK, {.code = kNamedSpell, .type = TYPE_SPELL | TYPE_QUICKPLAY});
  board.Place(me, LOCATION_DECK, kWitchcrafter);
  EXPECT_FALSE(board.CanActivate(friend_));
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_TRAP)
      .Resolve();
  EXPECT_FALSE(board.CanActivate(friend_));
  board
      .Do(
          opponent, [](const Call&) {}, TYPE_SPELL)
      .Resolve();
  board.Activate(friend_).Decline(friend_).Resolve();
  ASSERT_TRUE(friend_.IsLocation(LOCATION_MZONE));
  // Back in the hand it cannot come out again this turn; its search waits for the end of the
  // effect that summoned it.
  board.SendToHand(me, friend_).Resolve();
  EXPECT_FALSE(board.CanActivate(friend_));
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(friend_, after)
      .Trigger(friend_)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(friend_.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(named.IsLocation(LOCATION_HAND));
  EXPECT_EQ(friend_.GetAttack(), 1500);
  Card regulus = board.Place(me, LOCATION_GRAVE, kRegulus);
  EXPECT_EQ(friend_.GetAttack(), 3800);
  board.SendToHand(me, regulus).Resolve();
  board.Place(opponent, LOCATION_GRAVE, kRegulus);
  EXPECT_EQ(friend_.GetAttack(), 1500);
}

// What the caller summons and sends is chosen at resolution and declared for no player: here its
// user is the opponent.
TEST(Witchcrafter, TheCallersSummonAndSendAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the summon");
    Board board;
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_HAND, kSpell);
    Card called = board.Place(opponent, LOCATION_DECK, kWitchcrafter);
    board.Activate(caller)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
  {
    SCOPED_TRACE("the send");
    Board board({.turn_player = opponent});
    Card banished = board.Place(opponent, LOCATION_GRAVE, kCaller);
    Card sent =
        board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_WITCHCRAFTER}});
    board.Activate(banished)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  }
}

}  // namespace
