*** ProgFile DDC GC5016 for Lorvane ***
OrkType= 0
Page    Reg    Value 
0x0     0x0    0xfff0
0x0     0x1    0x10000
